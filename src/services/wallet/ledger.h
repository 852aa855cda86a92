#pragma once

#include "base/date_time.h"
#include "services/database.h"
#include "services/wallet/cards.h"

namespace Quorvane::Vantrel {

// Something that the sandbox will not do, in words for the player.
struct WalletRefusal : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Token {
    // A contract that the sandbox does not run has a token all the same, of which nobody holds any.
    static Token Of(std::string_view contract);

    std::string contract;
    std::string symbol;
};

struct Nft {
    std::int64_t id;
    std::string owner;
    const Card& card;
};

struct Transfer {
    std::string from, to, memo;
    DateTime time;
};

struct Transaction : Transfer {
    std::string goods;  // "1.5 WAX"
};

// Who holds what in the sandbox. A transfer happens wholly, or throws `WalletRefusal` and changes nothing.
class Ledger {
public:
    // Has NFTs from the start, and no passphrase.
    static constexpr std::string_view kHouseAccount = "sandbox.wam";

    explicit Ledger(Database& database);

    // With play tokens and NFTs. False when the name is taken.
    bool Open(std::string_view account, std::string_view passphraseHash);
    // Nothing for an unknown account; empty for the house's.
    std::optional<std::string> PassphraseHash(std::string_view account);

    double Balance(std::string_view account, std::string_view contract);
    // The newest first. An empty `owner` means anybody.
    std::vector<Nft> Nfts(std::string_view owner, std::int64_t skip, std::int64_t limit);

    // Each gives the transaction's ID.
    std::string SendTokens(const Transfer& transfer, const Token& token, double amount);
    std::string SendNfts(const Transfer& transfer, const std::vector<std::string>& ids);
    std::optional<Transaction> FindTransaction(std::string_view id);

private:
    void Credit(std::string_view account, std::string_view contract, std::int64_t units);
    std::string Record(const Transfer& transfer, std::string_view goods, const std::function<void()>& move);

    Database& database;
};

}  // namespace Quorvane::Vantrel
