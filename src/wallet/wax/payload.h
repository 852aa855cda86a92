#pragma once

#include <string>
#include <vector>

// What the wallet page answers with.
namespace Quorvane::Wax::Payload {

struct BalanceInfo {
    std::string ToString() const;

    static void Members(auto& self, auto&& member) {
        member("contract", self.contract);
        member("balance", self.balance);
        member("symbol", self.symbol);
    }

    std::string contract;  // "eosio.token"
    float balance = 0;
    std::string symbol;  // "WAX"
};

struct AuthenticationPayloadData {
    // Takes over the amount for a contract that is listed, and appends any other.
    void UpdateBalance(const BalanceInfo& balanceInfo);
    std::string ToString() const;

    static void Members(auto& self, auto&& member) {
        member("userAccount", self.userAccount);
        member("avatarUrl", self.avatarUrl);
        member("isTemp", self.isTemp);
        member("keys", self.keys);
        member("trustScore", self.trustScore);
        member("trustScoreProvider", self.trustScoreProvider);
        member("balance", self.balance);
    }

    std::string userAccount;
    std::string avatarUrl;  // an image key of the IPFS gateway
    bool isTemp = false;
    std::vector<std::string> keys;  // public ones
    float trustScore = 0;
    std::string trustScoreProvider;
    std::vector<BalanceInfo> balance;  // one for each contract asked for at login
};

struct RefreshBalancePayloadData {
    static void Members(auto& self, auto&& member) { member("balance", self.balance); }

    BalanceInfo balance;
};

struct TransferNFTPayloadData {
    static void Members(auto& self, auto&& member) { member("transactionId", self.transactionId); }

    std::string transactionId;
};

struct TransferTokenPayloadData {
    static void Members(auto& self, auto&& member) {
        member("tokenContract", self.tokenContract);
        member("transactionId", self.transactionId);
    }

    std::string tokenContract;
    std::string transactionId;
};

}  // namespace Quorvane::Wax::Payload
