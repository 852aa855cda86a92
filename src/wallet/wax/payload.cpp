#include "wallet/wax/payload.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Wax::Payload {

std::string BalanceInfo::ToString() const {
    return fmt::format("Contract: {}, Balance: {}, Symbol: {}", contract, balance, symbol);
}

void AuthenticationPayloadData::UpdateBalance(const BalanceInfo& balanceInfo) {
    const auto entry = std::ranges::find(balance, balanceInfo.contract, &BalanceInfo::contract);
    if (entry == balance.end()) return balance.push_back(balanceInfo);
    entry->balance = balanceInfo.balance;
}

std::string AuthenticationPayloadData::ToString() const {
    std::vector<std::string> balances;
    for (const BalanceInfo& entry : balance) balances.push_back(entry.ToString());
    return fmt::format(
        "UserAccount: {}, AvatarUrl: {}, IsTemp: {}, Keys: [{}], TrustScore: {}, TrustScoreProvider: {}, Balance: [{}]",
        userAccount, avatarUrl, isTemp, fmt::join(keys, "; "), trustScore, trustScoreProvider,
        fmt::join(balances, "; "));
}

}  // namespace Quorvane::Wax::Payload
