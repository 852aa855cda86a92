/*
 * Plays the wallet that players log in to and send from, over four POST routes. Serve parses the
 * body, runs the operation and wraps its result or refusal in one envelope, so operations simply
 * return data or throw. There are no sessions: login and transfers each carry the passphrase, and
 * CheckPassphrase asks the throttle before it compares. A login also leaves a note of account and
 * address, which MayClaim later uses to decide who may claim a wallet's name.
 */
#include "services/wallet/sandbox_wallet.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/text.h"

namespace Quorvane::Vantrel {
namespace {

using nlohmann::json;

constexpr std::string_view kSuffix = ".wam";
constexpr std::size_t kLongestList = 100;

// The suffix does not count towards the length: "abc.wam" passes with 3 characters, while "ab.wam"
// and "Abc.wam" fail.
bool IsAccountName(std::string_view name) {
    if (!name.ends_with(kSuffix)) return false;
    name.remove_suffix(kSuffix.size());
    return name.size() >= 3 && name.size() <= 12 &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == name.npos;
}

// The page comes from the player's own device, and no answer depends on a cookie, so any origin may read it.
WebResponse Envelope(int status, const json& error, const json& data) {
    // Either the error or the data is null, so a caller can tell success by looking at one of
    // them.
    return {.status = status,
            .body = json{{"error", error}, {"data", data}}.dump(),
            .headers = {{"Access-Control-Allow-Origin", "*"}}};
}

}  // namespace

// A member that is missing or of another type throws the JSON library's error.
struct SandboxWallet::Call {
    std::string Text(const char* name) const { return body.at(name).get<std::string>(); }

    std::vector<std::string> Texts(const char* name) const {
        // The size is checked before the conversion, so an overlong list is not copied first.
        if (body.at(name).size() > kLongestList) throw WalletRefusal("That is too many at once.");
        return body.at(name).get<std::vector<std::string>>();
    }

    const json body;
    // Refers to the request's own string, so a call must not outlive its request.
    const std::string& address;
};

SandboxWallet::SandboxWallet(ServiceContext& context)
    : context(context), ledger(context.database), views(context, ledger) {
    context.database.Migrate("sandbox logins", {R"(
        CREATE TABLE wallet_logins (wallet TEXT NOT NULL, address TEXT NOT NULL, time INTEGER NOT NULL,
                                    PRIMARY KEY (wallet, address)))"});
    const auto offer = [this](std::string path, Operation operation) {
        // Binding Serve and not the operation itself is what gives all four routes the same error
        // handling. The member is named through this, since the constructor's parameter has the
        // same name.
        this->context.router.Add("POST", std::move(path), std::bind_front(&SandboxWallet::Serve, this, operation));
    };
    offer("/wallet/authenticate", &SandboxWallet::Authenticate);
    offer("/wallet/refreshBalance", &SandboxWallet::RefreshBalance);
    offer("/wallet/transferToken", &SandboxWallet::TransferToken);
    offer("/wallet/transferNFT", &SandboxWallet::TransferNft);
}

// A name without a wallet is free to claim. An existing one needs a login from the same address
// within the last kClaimSeconds; a login from elsewhere does not help.
bool SandboxWallet::MayClaim(const std::string& name, const std::string& address) {
    return !ledger.PassphraseHash(name) ||
           context.database.First("SELECT 1 FROM wallet_logins WHERE wallet = ? AND address = ? AND time >= ?", name,
                                  address, context.now().PlusSeconds(-kClaimSeconds).ticks);
}

// The try covers the whole function, so a body that is no JSON ends in the same answer as a
// missing member. Other exceptions pass through to the caller.
WebResponse SandboxWallet::Serve(Operation operation, const WebRequest& request) try {
    const Call call{json::parse(request.body), request.address};
    return Envelope(200, nullptr, (this->*operation)(call));
} catch (const WalletRefusal& refusal) {
    return Envelope(400, refusal.what(), nullptr);
} catch (const json::exception&) {
    return Envelope(400, "The request is malformed.", nullptr);
}

json SandboxWallet::Authenticate(const Call& call) {
    const std::string account = call.Text("userAccount"), passphrase = call.Text("passphrase");
    // Read before the wallet is opened, so a malformed request leaves no new account behind.
    const std::vector<std::string> contracts = call.Texts("tokenContracts");
    // Logging in with an unknown name creates the wallet. If somebody else takes the name in
    // between, opening gives false and the passphrase is checked against theirs.
    if (!OpenIfNew(account, passphrase)) CheckPassphrase(account, passphrase);
    NoteLogin(account, call.address);

    json balances = json::array();
    for (const std::string& contract : contracts) balances.push_back(BalanceOf(account, contract));
    return {{"userAccount", account}, {"avatarUrl", AvatarKey(account)},
            {"isTemp", false},        {"keys", {"PUB_SANDBOX_" + Digest(account)}},
            {"trustScore", 1},        {"trustScoreProvider", "sandbox"},
            {"balance", balances}};
}

// Balances are public, as they are on the chain.
json SandboxWallet::RefreshBalance(const Call& call) {
    const std::string account = call.Text("userAccount");
    // Without this, an unknown account would look like one with a balance of 0.
    if (!ledger.PassphraseHash(account)) throw WalletRefusal(fmt::format("There is no account {}.", account));
    return {{"balance", BalanceOf(account, call.Text("tokenContract"))}};
}

json SandboxWallet::TransferToken(const Call& call) {
    const Token token{call.Text("tokenContract"), call.Text("symbol")};
    // The passphrase is checked while the arguments are made, hence before the ledger moves
    // anything.
    const std::string id = ledger.SendTokens(SignedTransfer(call), token, call.body.at("amount").get<double>());
    return {{"tokenContract", token.contract}, {"transactionId", id}};
}

json SandboxWallet::TransferNft(const Call& call) {
    const std::string id = ledger.SendNfts(SignedTransfer(call), call.Texts("assetIds"));
    return {{"transactionId", id}};
}

// False means that the account exists and the passphrase is still to be checked. The rules for
// names and passphrases apply to new accounts alone, so an existing wallet is not held to them
// again.
bool SandboxWallet::OpenIfNew(const std::string& account, const std::string& passphrase) {
    if (ledger.PassphraseHash(account)) return false;
    if (!IsAccountName(account)) throw WalletRefusal("A name has 3 to 12 letters or digits.");
    const std::size_t length = CharacterCount(passphrase);
    if (length < 6 || length > 100) throw WalletRefusal("A passphrase has 6 to 100 characters.");
    return ledger.Open(account, context.hasher.Hash(passphrase));
}

void SandboxWallet::CheckPassphrase(const std::string& account, const std::string& passphrase) {
    const std::optional<std::string> hash = ledger.PassphraseHash(account);
    // Refused before the throttle is asked, so made-up names leave no rows in its table.
    if (!hash) throw WalletRefusal(fmt::format("There is no account {}.", account));

    // The throttle is shared by the services, and the prefix keeps wallet names apart from other
    // subjects.
    const std::string subject = "wallet " + account;
    if (const int wait = context.throttle.Attempt(subject, context.now())) {
        throw WalletRefusal(fmt::format("Too many attempts. Try again in {} s.", wait));
    }
    // The house account has an empty hash, which no passphrase opens, so nobody can log in as the
    // house or send its NFTs.
    if (hash->empty() || !context.hasher.Matches(*hash, passphrase)) {
        throw WalletRefusal("That is not this account's passphrase.");
    }
    // Reached only after a match, so a player who logs in or sends often is not slowed by earlier
    // successes.
    context.throttle.Forget(subject);
}

void SandboxWallet::NoteLogin(const std::string& account, const std::string& address) {
    const DateTime now = context.now();
    // Each login clears out notes too old for MayClaim, so the table does not grow with past
    // logins. The one below refreshes the time when the pair is already there.
    context.database.Run("DELETE FROM wallet_logins WHERE time < ?", now.PlusSeconds(-kClaimSeconds).ticks);
    context.database.Run("REPLACE INTO wallet_logins VALUES (?, ?, ?)", account, address, now.ticks);
}

// Takes the sender and the passphrase from the same call, and returns only if they match. Make
// transfers through here, as the ledger itself checks no passphrase.
Transfer SandboxWallet::SignedTransfer(const Call& call) {
    Transfer transfer{call.Text("userAccount"), call.Text("toAccount"), call.Text("memo"), context.now()};
    CheckPassphrase(transfer.from, call.Text("passphrase"));
    return transfer;
}

// An unknown contract is no error: it gives a balance of 0 and a symbol derived from its name.
json SandboxWallet::BalanceOf(const std::string& account, const std::string& contract) {
    return {
        {"contract", contract}, {"balance", ledger.Balance(account, contract)}, {"symbol", Token::Of(contract).symbol}};
}

}  // namespace Quorvane::Vantrel
