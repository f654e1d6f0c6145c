/*
 * Wraps SQLite's C interface in owning C++ objects and turns its result codes into exceptions. A
 * Database opens the connection and hands out Statements, which keep a plain copy of the
 * connection pointer for error messages and change counts. A Statement goes through bind, step and
 * column reads, and needs a reset before it is bound or run afresh. In moved-from objects the
 * owned handle is null, and destructors and many methods test for that. Transaction drives its
 * Database through exec and tracks in one flag whether a rollback is still owed.
 */
#include "engine/util/Sqlite.h"

#include <utility>

#include <sqlite3.h>

namespace engine::sqlite {

namespace {

// With a connection, the text comes from its most recent error, so call this before another SQLite
// call on that connection can replace it. Without one, only the generic text for the code is
// available.
[[noreturn]] void throwError(sqlite3* db, int code, const std::string& what)
{
    std::string message = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    throw Error(code, message);
}

// Folds only A to Z, independent of locale: 'Q' (81) becomes 81 - 65 + 97 = 113, 'q'. Bytes of
// non-ASCII UTF-8 characters must match exactly.
bool equalsAsciiNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// --- Statement ----------------------------------------------------------------

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt, std::string sql) : m_db(db), m_stmt(stmt), m_sql(std::move(sql))
{
}

Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db),
      m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_sql(std::move(other.m_sql)),
      m_columns(std::move(other.m_columns))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // The statement held so far must be finalised before its pointer is overwritten, or it
        // would leak and keep its connection from closing fully.
        if (m_stmt) sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_sql = std::move(other.m_sql);
        m_columns = std::move(other.m_columns);
    }
    return *this;
}

Statement::~Statement()
{
    if (m_stmt) sqlite3_finalize(m_stmt);
}

void Statement::fail(int code, const std::string& what) const
{
    throwError(m_db, code, what + " in \"" + m_sql + "\"");
}

int Statement::parameterIndex(std::string_view name) const
{
    if (!m_stmt) throw Error(SQLITE_MISUSE, "statement was moved from");
    std::string key(name);
    int index = sqlite3_bind_parameter_index(m_stmt, key.c_str());
    // SQLite's parameter names include their prefix, so "name" fails the first lookup and is then
    // tried as ":name", "@name" and "$name"; the first hit wins. Index 0 means not found, as real
    // parameters start at 1.
    if (index == 0 && !key.empty() && key[0] != ':' && key[0] != '@' && key[0] != '$') {
        for (char prefix : {':', '@', '$'}) {
            index = sqlite3_bind_parameter_index(m_stmt, (prefix + key).c_str());
            if (index != 0) break;
        }
    }
    if (index == 0) throw Error(SQLITE_RANGE, "no parameter \"" + key + "\" in \"" + m_sql + "\"");
    return index;
}

void Statement::bindNull(int index)
{
    if (int rc = sqlite3_bind_null(m_stmt, index); rc != SQLITE_OK)
        fail(rc, "cannot bind parameter " + std::to_string(index));
}

// SQLite refuses to bind while a statement is mid-run, so call reset() after stepping and before
// binding new values; otherwise this throws.
void Statement::bindInt64(int index, std::int64_t value)
{
    if (int rc = sqlite3_bind_int64(m_stmt, index, value); rc != SQLITE_OK)
        fail(rc, "cannot bind parameter " + std::to_string(index));
}

void Statement::bindDouble(int index, double value)
{
    if (int rc = sqlite3_bind_double(m_stmt, index, value); rc != SQLITE_OK)
        fail(rc, "cannot bind parameter " + std::to_string(index));
}

void Statement::bindText(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer may go
    // away before step(). The explicit size means the view needs no terminating NUL.
    int rc = sqlite3_bind_text64(m_stmt, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) fail(rc, "cannot bind parameter " + std::to_string(index));
}

void Statement::bindBlob(int index, ByteView value)
{
    // A zero-length blob must still be a blob, not NULL.
    static const std::uint8_t empty = 0;
    const void* data = value.empty() ? &empty : value.data();
    int rc = sqlite3_bind_blob64(m_stmt, index, data, value.size(), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail(rc, "cannot bind parameter " + std::to_string(index));
}

bool Statement::step()
{
    if (!m_stmt) throw Error(SQLITE_MISUSE, "statement was moved from");
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Leave the statement reusable after a failed step.
    sqlite3_reset(m_stmt);
    // The reset reports the failed step's error again, so the connection's message still describes
    // it here.
    fail(rc, "step failed");
}

int Statement::run()
{
    // Rows the statement yields are discarded. The count belongs to the connection, not the
    // statement, so it is read straight after the last step.
    while (step()) {}
    return sqlite3_changes(m_db);
}

void Statement::reset()
{
    if (m_stmt) sqlite3_reset(m_stmt);
}

void Statement::clearBindings()
{
    if (m_stmt) sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const { return m_stmt ? sqlite3_column_count(m_stmt) : 0; }

// SQLite does not report a bad column index as an error when reading a value, so it is caught
// here. A moved-from statement has zero columns and thus rejects every index.
void Statement::checkColumn(int column) const
{
    if (column < 0 || column >= columnCount())
        throw Error(SQLITE_RANGE, "no column " + std::to_string(column) + " in \"" + m_sql + "\"");
}

std::string Statement::columnName(int column) const
{
    checkColumn(column);
    const char* name = sqlite3_column_name(m_stmt, column);
    return name ? name : "";
}

int Statement::columnIndex(std::string_view name) const
{
    if (m_columns.empty()) {
        // emplace keeps the first entry for a repeated name: with two columns both called "id" at
        // 0 and 2, the lookup gives 0. Later ones can be reached by index only.
        for (int i = 0; i < columnCount(); ++i) m_columns.emplace(columnName(i), i);
    }
    if (auto it = m_columns.find(std::string(name)); it != m_columns.end()) return it->second;
    // The map has no defined order, so if several columns differ from each other only in case and
    // none matches exactly, which one is returned is unspecified.
    for (const auto& [column, index] : m_columns) {
        if (equalsAsciiNoCase(column, name)) return index;
    }
    throw Error(SQLITE_RANGE, "no column \"" + std::string(name) + "\" in \"" + m_sql + "\"");
}

// Ask for the type before reading the value: a getter that converts the value, such as getText on
// an integer, leaves SQLite's type report undefined.
ColumnType Statement::columnType(int column) const
{
    checkColumn(column);
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER: return ColumnType::Integer;
    case SQLITE_FLOAT: return ColumnType::Float;
    case SQLITE_TEXT: return ColumnType::Text;
    case SQLITE_BLOB: return ColumnType::Blob;
    default: return ColumnType::Null;
    }
}

bool Statement::isNull(int column) const { return columnType(column) == ColumnType::Null; }

int Statement::getInt(int column) const
{
    checkColumn(column);
    // NULL reads as 0, and larger integers keep only their low 32 bits: 4294967297 reads as 1. Use
    // getInt64 for row ids.
    return sqlite3_column_int(m_stmt, column);
}

std::int64_t Statement::getInt64(int column) const
{
    checkColumn(column);
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::getDouble(int column) const
{
    checkColumn(column);
    return sqlite3_column_double(m_stmt, column);
}

std::string Statement::getText(int column) const
{
    checkColumn(column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // The size must be asked for after the text, since fetching the text may convert the value and
    // change its byte count. Using the size also keeps embedded NULs.
    int size = sqlite3_column_bytes(m_stmt, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

Bytes Statement::getBlob(int column) const
{
    checkColumn(column);
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_stmt, column));
    int size = sqlite3_column_bytes(m_stmt, column);
    // SQLite gives a null pointer for a zero-length blob as well as for NULL, so both come back
    // empty; isNull tells them apart.
    return data ? Bytes(data, data + size) : Bytes();
}

std::optional<std::string> Statement::getOptionalText(int column) const
{
    if (isNull(column)) return std::nullopt;
    return getText(column);
}

std::optional<std::int64_t> Statement::getOptionalInt64(int column) const
{
    if (isNull(column)) return std::nullopt;
    return getInt64(column);
}

// --- Database -----------------------------------------------------------------

Database::Database(const std::filesystem::path& file, Mode mode)
{
    int flags = mode == Mode::ReadOnly    ? SQLITE_OPEN_READONLY
                : mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE
                                          : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Without SQLite's own mutex on the connection, callers must keep the database and its
    // statements to one thread at a time.
    flags |= SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle. The message is copied from it before the
        // close, and the close must happen here because a throwing constructor never reaches the
        // destructor.
        std::string message =
            "cannot open database " + file.string() + ": " + (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
        sqlite3_close(m_db);
        m_db = nullptr;
        throw Error(rc, message);
    }
    // Keeps codes in their primary form, so a unique-key failure arrives as SQLITE_CONSTRAINT and
    // callers can compare code() directly.
    sqlite3_extended_result_codes(m_db, 0);
}

Database::Database(Database&& other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        if (m_db) sqlite3_close_v2(m_db);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

Database::~Database()
{
    // close_v2 defers the close until the last statement is finalised.
    if (m_db) sqlite3_close_v2(m_db);
}

void Database::exec(std::string_view sql)
{
    if (!m_db) throw Error(SQLITE_MISUSE, "database was moved from");
    std::string text(sql);
    char* message = nullptr;
    // Stops at the first failing statement. Earlier ones in the same text keep their effect unless
    // a surrounding transaction is rolled back.
    int rc = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // The message is SQLite's allocation, so it is copied before being freed; sqlite3_free
        // accepts null.
        std::string what = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw Error(rc, what + " in \"" + text + "\"");
    }
}

Statement Database::prepare(std::string_view sql)
{
    if (!m_db) throw Error(SQLITE_MISUSE, "database was moved from");
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
    if (rc != SQLITE_OK) throwError(m_db, rc, "cannot prepare \"" + std::string(sql) + "\"");
    // Empty text or a lone comment prepares successfully but yields no statement.
    if (!stmt) throw Error(SQLITE_MISUSE, "no statement in \"" + std::string(sql) + "\"");
    return Statement(m_db, stmt, std::string(sql));
}

std::int64_t Database::lastInsertRowId() const { return m_db ? sqlite3_last_insert_rowid(m_db) : 0; }

int Database::changes() const { return m_db ? sqlite3_changes(m_db) : 0; }

bool Database::tableExists(std::string_view name)
{
    Statement s = prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    s.bind(1, name);
    return s.step();
}

void Database::setBusyTimeout(std::chrono::milliseconds timeout)
{
    // Zero or a negative timeout turns waiting off, so a locked database fails at once with
    // SQLITE_BUSY.
    if (m_db) sqlite3_busy_timeout(m_db, static_cast<int>(timeout.count()));
}

// --- Transaction --------------------------------------------------------------

Transaction::Transaction(Database& db, Kind kind) : m_db(db)
{
    m_db.exec(kind == Kind::Immediate ? "BEGIN IMMEDIATE" : kind == Kind::Exclusive ? "BEGIN EXCLUSIVE" : "BEGIN");
    // Set only after BEGIN succeeds. If BEGIN throws, the object never exists and no ROLLBACK is
    // sent.
    m_active = true;
}

Transaction::~Transaction()
{
    if (!m_active) return;
    try {
        m_db.exec("ROLLBACK");
    } catch (...) {
        // SQLite may already have rolled back (after a failed COMMIT, or a
        // constraint error with ON CONFLICT ROLLBACK); nothing is left to undo.
    }
}

void Transaction::commit()
{
    if (!m_active) throw Error(SQLITE_MISUSE, "transaction is not active");
    m_db.exec("COMMIT");
    // Cleared only after COMMIT succeeds. If COMMIT throws, for example on SQLITE_BUSY, the
    // transaction stays active, so the caller can retry or let the destructor roll back.
    m_active = false;
}

void Transaction::rollback()
{
    if (!m_active) return;
    // Cleared before the ROLLBACK, unlike in commit(), so that if it throws the destructor does
    // not try again.
    m_active = false;
    m_db.exec("ROLLBACK");
}

}  // namespace engine::sqlite
