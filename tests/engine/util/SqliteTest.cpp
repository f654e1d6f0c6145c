/*
 * Exercises the SQLite wrapper in engine::sqlite against a real database file in a temporary
 * folder. The fixture opens the database and creates a songs table before each test, so the tests
 * start with no rows. They then go through the usual cycle of prepare, bind, step or run, and
 * reset, and check transactions, error codes and reopening. Failures are expected as Error
 * exceptions, not as return values.
 */
#include "engine/util/Sqlite.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "support/TempDir.h"

namespace {

using namespace engine::sqlite;
using orvex::testing::TempDir;

// The member order matters: db is built from a path inside dir, so dir must be declared first, and
// db is then destroyed before it.
class SqliteTest : public ::testing::Test {
protected:
    TempDir dir;
    Database db{dir / "OrvexDB"};

    void SetUp() override
    {
        // An INTEGER PRIMARY KEY is SQLite's rowid, so the first row inserted gets id 1. The
        // UNIQUE on name is what the transaction test uses to make a batch fail halfway.
        db.exec("CREATE TABLE songs(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, bpm REAL, plays INTEGER,"
                " cover BLOB)");
    }

    int count()
    {
        // An aggregate without GROUP BY yields exactly one row even on an empty table, so the
        // result of step need not be checked.
        auto q = db.prepare("SELECT COUNT(*) FROM songs");
        q.step();
        return q.getInt(0);
    }
};

TEST_F(SqliteTest, ParameterisedRoundTripKeepsQuotesAndEveryValueKind)
{
    // The last name needs its explicit length of 10 (3 + 1 + 6 characters), because the plain
    // constructor would stop at the embedded nul.
    const std::string names[] = {
        "O'Brien \"The Hammer\"",
        "'); DROP TABLE songs; --",
        "Ünïcødé 名前 🎵",
        std::string("nul\0inside", 10),
    };
    // All placeholder styles are mixed on purpose. The named ones take positions 1 to 3, which
    // leaves 4 for the numbered one.
    auto insert = db.prepare("INSERT INTO songs(name, bpm, plays, cover) VALUES (:name, @bpm, $plays, ?4)");
    std::int64_t plays = INT64_MAX;
    for (const auto& name : names) {
        // The count runs down from INT64_MAX, giving each row its own value that a detour through
        // double would corrupt.
        insert.bind(":name", name).bind("bpm", 128.5).bind("plays", plays--).bind(4, engine::Bytes{0, 1, 2, 255});
        EXPECT_EQ(insert.run(), 1);
        insert.reset();
    }
    EXPECT_TRUE(db.tableExists("songs"));
    EXPECT_EQ(count(), 4);

    auto select = db.prepare("SELECT id, name, bpm, plays, cover FROM songs WHERE name = ?");
    // Restarted so that the lookups expect the same falling values in insertion order.
    plays = INT64_MAX;
    for (const auto& name : names) {
        select.reset();
        select.bind(1, name);
        ASSERT_TRUE(select.step()) << name;
        EXPECT_EQ(select.getText("name"), name);
        EXPECT_EQ(select.getDouble("BPM"), 128.5);  // column names ignore case
        EXPECT_EQ(select.getInt64(3), plays--);
        EXPECT_EQ(select.getBlob("cover"), (engine::Bytes{0, 1, 2, 255}));
        EXPECT_EQ(select.columnType(4), ColumnType::Blob);
        EXPECT_FALSE(select.step());
    }
}

TEST_F(SqliteTest, NullsOptionalsAndRowIds)
{
    db.run("INSERT INTO songs(name, bpm, plays, cover) VALUES (?, ?, ?, ?)", "a", nullptr, std::optional<int>{},
           engine::Bytes{});
    EXPECT_EQ(db.lastInsertRowId(), 1);
    db.run("INSERT INTO songs(name, plays) VALUES (?, ?)", std::string_view("b"), std::optional<int>{7});
    EXPECT_EQ(db.lastInsertRowId(), 2);
    // This also overwrites the NULL stored from the empty optional, which is why plays is no
    // longer null in the checks below.
    EXPECT_EQ(db.run("UPDATE songs SET plays = 0"), 2);
    EXPECT_EQ(db.changes(), 2);

    auto q = db.prepare("SELECT bpm, plays, cover, name FROM songs ORDER BY id");
    ASSERT_TRUE(q.step());
    EXPECT_TRUE(q.isNull(0));
    EXPECT_FALSE(q.isNull(1));
    EXPECT_EQ(q.columnType(2), ColumnType::Blob);  // an empty blob stays a blob
    EXPECT_FALSE(q.getOptionalText(0).has_value());
    EXPECT_EQ(q.getOptionalText(3), "a");
    EXPECT_EQ(q.columnName(3), "name");
}

TEST_F(SqliteTest, TransactionRollsBackUnlessCommitted)
{
    {
        Transaction t(db);
        db.run("INSERT INTO songs(name) VALUES (?)", "gone");
    }
    EXPECT_EQ(count(), 0);
    try {
        // The second insert throws, and t is destroyed while the stack unwinds, before the handler
        // runs. The rollback is therefore complete by the time count() is called.
        Transaction t(db);
        db.run("INSERT INTO songs(name) VALUES (?)", "first");
        db.run("INSERT INTO songs(name) VALUES (?)", "first");  // UNIQUE fails: the whole batch goes
        t.commit();
        ADD_FAILURE() << "no exception";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), SQLITE_CONSTRAINT);
    }
    EXPECT_EQ(count(), 0);
    {
        Transaction t(db, Transaction::Kind::Immediate);
        db.run("INSERT INTO songs(name) VALUES (?)", "kept");
        t.commit();
        EXPECT_FALSE(t.active());
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(SqliteTest, ErrorsThrowWithCodeAndSql)
{
    try {
        db.exec("CREATE TABLE broken(");
        FAIL() << "no exception";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), SQLITE_ERROR);
        EXPECT_NE(std::string(e.what()).find("CREATE TABLE broken("), std::string::npos);
    }
    EXPECT_THROW(db.prepare("SELECT nope FROM songs"), Error);
    auto q = db.prepare("SELECT name FROM songs WHERE id = :id");
    EXPECT_THROW(q.bind(":missing", 1), Error);
    // The statement has a single parameter, so index 2 is out of range. The failed binds leave it
    // usable, as the next call shows.
    EXPECT_THROW(q.bind(2, 1), Error);
    q.bind("id", 1);
    EXPECT_FALSE(q.step());
    EXPECT_THROW(q.getText(5), Error);
    EXPECT_THROW(q.columnIndex("other"), Error);
    EXPECT_THROW(Database(dir / "missing" / "x.db"), Error);
    // ReadWrite does not create a file that is absent, unlike the default mode the fixture relies
    // on.
    EXPECT_THROW(Database(dir / "absent.db", Database::Mode::ReadWrite), Error);
}

TEST_F(SqliteTest, DataPersistsAcrossReopen)
{
    db.run("INSERT INTO songs(name, bpm) VALUES (?, ?)", "persist", 90.0);
    // The first connection is still open here; the insert ran outside a Transaction, so it was
    // committed at once and the second connection sees it.
    Database again(dir / "OrvexDB", Database::Mode::ReadOnly);
    auto q = again.prepare("SELECT bpm FROM songs WHERE name = 'persist'");
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.getDouble(0), 90.0);
    EXPECT_THROW(again.exec("DELETE FROM songs"), Error);
}

}  // namespace
