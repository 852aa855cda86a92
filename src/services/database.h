#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "services/serial_queue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Quorvane::Vantrel {

// Only a constant can be SQL, so whatever comes from outside has to be bound.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

struct DatabaseError : std::runtime_error {
    using runtime_error::runtime_error;
};

// One row of a result. Null reads as 0 or the empty text.
struct Row {
    std::int64_t Int(int column) const;
    std::string Text(int column) const;

    std::vector<std::variant<std::monostate, std::int64_t, std::string>> cells;
};

// An SQLite file, for any number of threads. What is committed survives the death of the process.
// Every failure throws `DatabaseError`.
class Database {
public:
    using Argument = std::variant<std::int64_t, std::string_view>;
    static constexpr const char* kInMemory = ":memory:";

    explicit Database(const std::string& path);
    ~Database();

    // Runs those of a component's scripts that this file has not seen yet. Only ever append to `steps`.
    void Migrate(std::string_view component, std::initializer_list<Sql> steps);

    // Arguments are whole numbers or texts.
    std::vector<Row> Query(Sql sql, const auto&... arguments) { return Fetch(sql, {Argument(arguments)...}); }
    std::optional<Row> First(Sql sql, const auto&... arguments) {
        std::vector<Row> rows = Query(sql, arguments...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }
    // Gives the number of rows that it changed.
    int Run(Sql sql, const auto&... arguments) { return Change(sql, {Argument(arguments)...}); }

    // Runs `work` on the database's own thread, and undoes all of it if it throws. May be nested.
    // Everybody else waits, so hash passwords and send mail outside.
    void Transact(const std::function<void()>& work);

private:
    std::vector<Row> Fetch(Sql sql, std::initializer_list<Argument> arguments);
    std::vector<Row> Execute(Sql sql, std::initializer_list<Argument> arguments);
    int Change(Sql sql, std::initializer_list<Argument> arguments);
    void RunAsOne(const std::function<void()>& work);
    void RunScript(Sql script);
    sqlite3_stmt* Prepared(Sql sql);
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::map<const char*, sqlite3_stmt*> statements;
    SerialQueue queue;
};

}  // namespace Quorvane::Vantrel
