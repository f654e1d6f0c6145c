#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/util/Bytes.h"

struct sqlite3;
struct sqlite3_stmt;

// A small SQLite wrapper: the song library's cache database and similar.
//
//   engine::sqlite::Database db(path);                  // created if missing
//   db.exec("CREATE TABLE IF NOT EXISTS songs(id INTEGER PRIMARY KEY, name TEXT)");
//   auto insert = db.prepare("INSERT INTO songs(name) VALUES (:name)");
//   insert.bind(":name", title);                        // values are bound, never pasted into SQL
//   insert.run();
//   auto q = db.prepare("SELECT id, name FROM songs WHERE id > ?");
//   q.bind(1, 10);
//   while (q.step()) use(q.getInt64(0), q.getText("name"));
//
// Errors are exceptions: every failing call throws engine::sqlite::Error with
// SQLite's result code and message (and the SQL, where there is one). Callers
// that go on with defaults catch it around the whole database task, as the
// game does. Destructors never throw. A Database is used from one thread at a
// time; statements must not outlive their database.
namespace engine::sqlite {

class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}
    int code() const { return m_code; }  // SQLITE_CONSTRAINT, SQLITE_BUSY, ...

private:
    int m_code;
};

enum class ColumnType { Integer, Float, Text, Blob, Null };

class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    ~Statement();

    // Parameters are numbered from 1 ("?", "?NNN") or named (":name",
    // "@name", "$name"; a name given without its prefix finds any of them).
    // Values: nullptr, std::nullopt, bool, any integer, float/double, text
    // (std::string, std::string_view, const char*), blobs (Bytes, ByteView).
    template <class T>
    Statement& bind(int index, const T& value)
    {
        bindValue(index, value);
        return *this;
    }
    template <class T>
    Statement& bind(std::string_view name, const T& value)
    {
        bindValue(parameterIndex(name), value);
        return *this;
    }
    // Binds the arguments to parameters 1, 2, 3, ...
    template <class... Args>
    Statement& bindAll(const Args&... args)
    {
        int index = 1;
        (bindValue(index++, args), ...);
        return *this;
    }

    // Runs to the next row: true when a row is ready to read, false when done.
    bool step();
    // Steps until done (for INSERT/UPDATE/DELETE); returns the rows changed.
    int run();
    // Ready to run again with the same bindings; clearBindings sets them to NULL.
    void reset();
    void clearBindings();

    int columnCount() const;
    std::string columnName(int column) const;
    // Index of a result column by name (exact, then ignoring ASCII case).
    int columnIndex(std::string_view name) const;
    ColumnType columnType(int column) const;

    bool isNull(int column) const;
    int getInt(int column) const;
    std::int64_t getInt64(int column) const;
    double getDouble(int column) const;
    std::string getText(int column) const;
    Bytes getBlob(int column) const;
    std::optional<std::string> getOptionalText(int column) const;
    std::optional<std::int64_t> getOptionalInt64(int column) const;

    bool isNull(std::string_view column) const { return isNull(columnIndex(column)); }
    int getInt(std::string_view column) const { return getInt(columnIndex(column)); }
    std::int64_t getInt64(std::string_view column) const { return getInt64(columnIndex(column)); }
    double getDouble(std::string_view column) const { return getDouble(columnIndex(column)); }
    std::string getText(std::string_view column) const { return getText(columnIndex(column)); }
    Bytes getBlob(std::string_view column) const { return getBlob(columnIndex(column)); }

    const std::string& sql() const { return m_sql; }

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* stmt, std::string sql);

    int parameterIndex(std::string_view name) const;
    void checkColumn(int column) const;
    void bindNull(int index);
    void bindInt64(int index, std::int64_t value);
    void bindDouble(int index, double value);
    void bindText(int index, std::string_view value);
    void bindBlob(int index, ByteView value);
    [[noreturn]] void fail(int code, const std::string& what) const;

    template <class T>
    void bindValue(int index, const T& value)
    {
        if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>) {
            bindNull(index);
        } else if constexpr (requires {
                                 typename T::value_type;
                                 value.has_value();
                                 *value;
                             }) {
            if (value)
                bindValue(index, *value);
            else
                bindNull(index);
        } else if constexpr (std::is_same_v<T, bool>) {
            bindInt64(index, value ? 1 : 0);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            bindInt64(index, static_cast<std::int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            bindDouble(index, static_cast<double>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            bindText(index, std::string_view(value));
        } else if constexpr (std::is_convertible_v<const T&, ByteView>) {
            bindBlob(index, ByteView(value));
        } else {
            static_assert(sizeof(T) == 0, "cannot bind this type to an SQL parameter");
        }
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    std::string m_sql;
    mutable std::unordered_map<std::string, int> m_columns;  // filled on the first lookup by name
};

class Transaction;

class Database {
public:
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };

    explicit Database(const std::filesystem::path& file, Mode mode = Mode::ReadWriteCreate);
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    ~Database();

    // Runs one or more statements that take no parameters.
    void exec(std::string_view sql);
    Statement prepare(std::string_view sql);
    // prepare + bindAll + run; returns the rows changed.
    template <class... Args>
    int run(std::string_view sql, const Args&... args)
    {
        Statement s = prepare(sql);
        s.bindAll(args...);
        return s.run();
    }

    std::int64_t lastInsertRowId() const;
    int changes() const;  // rows changed by the last INSERT, UPDATE or DELETE
    bool tableExists(std::string_view name);
    // How long a statement waits for a lock held by another connection.
    void setBusyTimeout(std::chrono::milliseconds timeout);

    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// BEGIN on construction; ROLLBACK when it goes out of scope without commit()
// (also when an exception leaves the scope).
class Transaction {
public:
    enum class Kind { Deferred, Immediate, Exclusive };

    explicit Transaction(Database& db, Kind kind = Kind::Deferred);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool active() const { return m_active; }

private:
    Database& m_db;
    bool m_active = false;
};

}  // namespace engine::sqlite
