/*
 * Keeps wallets, balances, NFTs and past transfers in the shared database. Both kinds of sending
 * go through Record, which makes the common checks and runs the actual move and the log entry in
 * one transaction. A refusal is thrown from wherever it is found, also from inside the move, and
 * undoes what was done before it. Balances are whole units in the database and become
 * floating-point tokens only at the edges.
 */
#include "services/wallet/ledger.h"

#include <fmt/format.h>

#include <cmath>

#include "base/text.h"
#include "services/secrets.h"

namespace Quorvane::Vantrel {
namespace {

constexpr double kUnitsPerToken = 1e8;
// In units this is 10^18, which still fits a signed 64-bit integer.
constexpr double kLargestAmount = 1e10;
constexpr std::size_t kLongestMemo = 256;  // bytes

struct PlayToken {
    std::string_view contract, symbol;
    double gift;
};
constexpr PlayToken kPlayTokens[] = {{"eosio.token", "WAX", 1000}, {"play.token", "PLAY", 250}};

// Rounds to the nearest unit, so 1.5 tokens are 150000000 units. Check the amount's range first,
// as llround has no defined result for what does not fit.
std::int64_t ToUnits(double amount) {
    return std::llround(amount * kUnitsPerToken);
}

}  // namespace

Token Token::Of(std::string_view contract) {
    for (const PlayToken& token : kPlayTokens) {
        if (token.contract == contract) return {std::string(contract), std::string(token.symbol)};
    }
    // An unknown contract gets a symbol made from its name up to the first dot, cut to 7
    // characters: "some.token" gives "SOME". Without a dot the whole name is used.
    return {std::string(contract), ToUpper(FirstCharacters(contract.substr(0, contract.find('.')), 7))};
}

// NFTs are numbered from 2^40, as on the chain.
Ledger::Ledger(Database& database) : database(database) {
    // AUTOINCREMENT continues from the number in sqlite_sequence, so seeding it with 2^40 - 1
    // gives the first NFT the ID 2^40.
    database.Migrate("sandbox ledger", {R"(
        CREATE TABLE wallets (name TEXT PRIMARY KEY, passphrase TEXT NOT NULL);
        CREATE TABLE wallet_balances (wallet TEXT NOT NULL REFERENCES wallets, contract TEXT NOT NULL,
                                      units INTEGER NOT NULL CHECK (units >= 0), PRIMARY KEY (wallet, contract));
        CREATE TABLE nfts (id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT NOT NULL REFERENCES wallets,
                           card INTEGER NOT NULL);
        CREATE INDEX nfts_by_owner ON nfts (owner);
        INSERT INTO sqlite_sequence VALUES ('nfts', (1 << 40) - 1);
        CREATE TABLE wallet_transactions (id TEXT PRIMARY KEY, sender TEXT NOT NULL, receiver TEXT NOT NULL,
                                          memo TEXT NOT NULL, time INTEGER NOT NULL, goods TEXT NOT NULL))"});
    // Needs the tables from above. On a database that already has the house, this opens nothing
    // and gives no second set of gifts.
    Open(kHouseAccount, "");
}

bool Ledger::Open(std::string_view account, std::string_view passphraseHash) {
    bool opened = false;
    database.Transact([&] {
        // The insert itself decides whether the name is free: a taken one changes no row. Of two
        // callers with the same new name, one gets the wallet and its gifts, and the other gets
        // false.
        opened = database.Run("INSERT OR IGNORE INTO wallets VALUES (?, ?)", account, passphraseHash) > 0;
        if (!opened) return;
        for (const PlayToken& token : kPlayTokens) Credit(account, token.contract, ToUnits(token.gift));
        for (const Card& card : Cards()) {
            // The house gets one of each card, including the one that is no starter.
            if (!card.isStarter && account != kHouseAccount) continue;
            database.Run("INSERT INTO nfts (owner, card) VALUES (?, ?)", account, card.id);
        }
    });
    return opened;
}

std::optional<std::string> Ledger::PassphraseHash(std::string_view account) {
    const auto row = database.First("SELECT passphrase FROM wallets WHERE name = ?", account);
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

// An account or contract without a row counts as 0, so this does not tell whether the account
// exists.
double Ledger::Balance(std::string_view account, std::string_view contract) {
    const auto row =
        database.First("SELECT units FROM wallet_balances WHERE wallet = ? AND contract = ?", account, contract);
    return row ? static_cast<double>(row->Int(0)) / kUnitsPerToken : 0;
}

std::vector<Nft> Ledger::Nfts(std::string_view owner, std::int64_t skip, std::int64_t limit) {
    const std::vector<Row> rows =
        owner.empty()
            ? database.Query("SELECT * FROM nfts ORDER BY id DESC LIMIT ?, ?", skip, limit)
            : database.Query("SELECT * FROM nfts WHERE owner = ? ORDER BY id DESC LIMIT ?, ?", owner, skip, limit);
    std::vector<Nft> nfts;
    // Card ids start at 1 and the span at 0. The NFT refers to the static table, not to a copy of
    // the card.
    for (const Row& row : rows) nfts.push_back({row.Int(0), row.Text(1), Cards()[row.Int(2) - 1]});
    return nfts;
}

std::string Ledger::SendTokens(const Transfer& transfer, const Token& token, double amount) {
    // Written as a negation so that NaN is refused too, since it fails every comparison. An amount
    // such as 0.000000001 is above 0 but rounds to 0 units, and would move nothing.
    if (!(amount > 0 && amount <= kLargestAmount) || ToUnits(amount) == 0) throw WalletRefusal("That is no amount.");
    if (token.symbol != Token::Of(token.contract).symbol) throw WalletRefusal("The contract has no such token.");

    const std::int64_t units = ToUnits(amount);
    // The text is made from the rounded units, so it names what really moves and not what was
    // asked for.
    return Record(transfer, fmt::format("{} {}", static_cast<double>(units) / kUnitsPerToken, token.symbol), [&] {
        // Check and debit are one statement, so the balance cannot change between them. No row
        // changes when the balance is too small or was never there.
        const int debited = database.Run(
            "UPDATE wallet_balances SET units = units - ?1 WHERE wallet = ?2 AND contract = ?3 AND units >= ?1", units,
            transfer.from, token.contract);
        if (debited == 0) throw WalletRefusal(fmt::format("You do not have that much {}.", token.symbol));
        Credit(transfer.to, token.contract, units);
    });
}

std::string Ledger::SendNfts(const Transfer& transfer, const std::vector<std::string>& ids) {
    if (ids.empty()) throw WalletRefusal("No NFT was chosen.");
    return Record(transfer, fmt::format("NFT #{}", fmt::join(ids, ", #")), [&] {
        for (const std::string& id : ids) {
            // The owner is part of the condition, so nobody can send what belongs to another. An
            // ID listed twice fails the second time, as the NFT is already the receiver's, and the
            // whole transfer is undone.
            const int moved =
                database.Run("UPDATE nfts SET owner = ? WHERE id = ? AND owner = ?", transfer.to, id, transfer.from);
            if (moved == 0) throw WalletRefusal(fmt::format("You do not own NFT #{}.", id));
        }
    });
}

std::optional<Transaction> Ledger::FindTransaction(std::string_view id) {
    const auto row =
        database.First("SELECT sender, receiver, memo, time, goods FROM wallet_transactions WHERE id = ?", id);
    if (!row) return std::nullopt;
    return Transaction{{row->Text(0), row->Text(1), row->Text(2), DateTime{row->Int(3)}}, row->Text(4)};
}

// Adds to the balance, or creates it at the first credit. It opens no transaction of its own; its
// callers run it inside theirs, so that a credit stands or falls with the rest.
void Ledger::Credit(std::string_view account, std::string_view contract, std::int64_t units) {
    database.Run("INSERT INTO wallet_balances VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET units = units + ?3",
                 account, contract, units);
}

// The callback does the moving and throws to refuse. Checks that need no database come before the
// transaction.
std::string Ledger::Record(const Transfer& transfer, std::string_view goods, const std::function<void()>& move) {
    if (transfer.to == transfer.from) throw WalletRefusal("You cannot send to yourself.");
    if (transfer.memo.size() > kLongestMemo) throw WalletRefusal("The memo is too long.");
    std::string id = RandomToken();
    database.Transact([&] {
        // The receiver must have a wallet. The house passes too, because its empty hash is still a
        // value.
        if (!PassphraseHash(transfer.to)) throw WalletRefusal(fmt::format("There is no account {}.", transfer.to));
        move();
        database.Run("INSERT INTO wallet_transactions VALUES (?, ?, ?, ?, ?, ?)", id, transfer.from, transfer.to,
                     transfer.memo, transfer.time.ticks, goods);
    });
    return id;
}

}  // namespace Quorvane::Vantrel
