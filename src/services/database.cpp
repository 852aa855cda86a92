/*
 * Wraps one SQLite connection, whose queries, changes and transactions go through `queue`, so that
 * they take turns. Fetch and Change enter the queue and leave the work to Execute, which reuses a
 * prepared statement, binds the arguments and collects every row before it returns. Transactions
 * are savepoints, which is what lets them nest. Status codes pass through Check, which turns
 * failures into exceptions.
 */
#include "services/database.h"

#include <sqlite3.h>

namespace Quorvane::Vantrel {
namespace {

constexpr int kBusyMilliseconds = 5000;

// A failed opening still gives a connection, which holds the reason.
sqlite3* Open(const std::string& path) {
    sqlite3* connection = nullptr;
    // SQLite's own locking is switched off for this connection, so access from several threads
    // relies on the queue.
    sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    return connection;
}

int Bind(sqlite3_stmt* statement, int index, const Database::Argument& argument) {
    if (const auto* number = std::get_if<std::int64_t>(&argument)) return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(argument);
    // An empty view may hold a null pointer, which SQLite would store as NULL and a NOT NULL
    // column would refuse. The text is not copied, so it has to outlive the execution.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    row.cells.resize(sqlite3_column_count(statement));
    for (int i = 0; i < std::ssize(row.cells); ++i) {
        if (sqlite3_column_type(statement, i) == SQLITE_INTEGER) {
            row.cells[i] = std::int64_t{sqlite3_column_int64(statement, i)};
        } else if (const unsigned char* text = sqlite3_column_text(statement, i)) {
            row.cells[i] = std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, i));
        }
    }
    return row;
}

}  // namespace

std::int64_t Row::Int(int column) const {
    const auto* number = std::get_if<std::int64_t>(&cells.at(column));
    return number ? *number : 0;
}

std::string Row::Text(int column) const {
    const auto* text = std::get_if<std::string>(&cells.at(column));
    return text ? *text : std::string();
}

Database::Database(const std::string& path) : connection(Open(path), sqlite3_close) {
    Check(sqlite3_errcode(connection.get()));
    sqlite3_busy_timeout(connection.get(), kBusyMilliseconds);
    // A commit hands the log to the kernel without waiting for the disk: only a power cut can take the last ones.
    RunScript(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;"
        "PRAGMA cache_size = -32768; PRAGMA temp_store = MEMORY;"
        "CREATE TABLE IF NOT EXISTS migrations (component TEXT PRIMARY KEY, steps INTEGER NOT NULL)");
}

Database::~Database() {
    // `sqlite3_close` refuses a connection that still has statements. The member `connection`
    // closes after this body has run.
    for (const auto& [text, statement] : statements) sqlite3_finalize(statement);
}

void Database::Migrate(std::string_view component, std::initializer_list<Sql> steps) {
    Transact([&] {
        const auto known = First("SELECT steps FROM migrations WHERE component = ?", component);
        const std::int64_t done = known ? known->Int(0) : 0;
        if (done > std::ssize(steps)) throw DatabaseError("the database was written by a newer server");
        // With 1 step recorded and 3 given, this runs the second and third, then records 3. A
        // failure in between undoes them all, so the next start tries again from the same step.
        for (const Sql* step = steps.begin() + done; step != steps.end(); ++step) RunScript(*step);
        Run("REPLACE INTO migrations VALUES (?, ?)", component, std::ssize(steps));
    });
}

void Database::Transact(const std::function<void()>& work) {
    queue.Run([&] { RunAsOne(work); });
}

void Database::RunAsOne(const std::function<void()>& work) {
    // One name serves every depth, because SQLite picks the innermost savepoint of that name.
    // Releasing the outermost one commits. `ROLLBACK TO` undoes the work but keeps the savepoint,
    // so the handler has to release it as well.
    Run("SAVEPOINT work");
    try {
        work();
        Run("RELEASE work");
    } catch (...) {
        // After some failures, such as a full disk, SQLite has rolled back already and this fails harmlessly.
        sqlite3_exec(connection.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<Row> Database::Fetch(Sql sql, std::initializer_list<Argument> arguments) {
    std::vector<Row> rows;
    queue.Run([&] { rows = Execute(sql, arguments); });
    return rows;
}

std::vector<Row> Database::Execute(Sql sql, std::initializer_list<Argument> arguments) {
    // The statement stays cached, so leaving this scope resets it instead of finalizing it, also
    // after an exception. Without the reset it could hold its read lock.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(Prepared(sql), sqlite3_reset);
    sqlite3_clear_bindings(statement.get());
    for (int index = 0; const Argument& argument : arguments) Check(Bind(statement.get(), ++index, argument));

    std::vector<Row> rows;
    int status;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(ReadRow(statement.get()));
    Check(status);
    return rows;
}

int Database::Change(Sql sql, std::initializer_list<Argument> arguments) {
    int changed = 0;
    queue.Run([&] {
        Execute(sql, arguments);
        // Read in the same turn as the change, before another thread's statement can replace the
        // count.
        changed = sqlite3_changes(connection.get());
    });
    return changed;
}

void Database::RunScript(Sql script) {
    Check(sqlite3_exec(connection.get(), script.text, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepared(Sql sql) {
    // The key is the address of the constant, not its characters; equal texts at two addresses are
    // just prepared twice. A failed preparation leaves null in the slot, so the next call tries
    // again.
    sqlite3_stmt*& statement = statements[sql.text];
    if (!statement) Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &statement, nullptr));
    return statement;
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(connection.get()));
}

}  // namespace Quorvane::Vantrel
