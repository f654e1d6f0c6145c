#include "editor/devtools/sqldemo.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/util/Sqlite.h"
#include "state/ErrorLogWriter.h"

namespace orvex::sql {

namespace {
void Log(const std::string& line) { ErrorLogWriter::WriteToLogFile(line, true); }
}  // namespace

std::string sqldemo::DatabasePath()
{
    // The connection string's "URI=file:" prefix belongs to the old driver;
    // the wrapper takes the file itself.
    return engine::Application::persistentDataPath() + "/" + "/OrvexDB";
}

void sqldemo::Run()
{
    try {
        // SQLite makes a missing file but not a missing folder: that ends at the error line.
        engine::sqlite::Database db(DatabasePath(), engine::sqlite::Database::Mode::ReadWriteCreate);
        Log("SQL Operation success, writing data..");
        db.exec("CREATE TABLE IF NOT EXISTS TestTable (id INTEGER PRIMARY KEY, val INTEGER )");
        db.exec("INSERT INTO TestTable (id, val) VALUES (0, 5)");
        auto rows = db.prepare("SELECT * FROM TestTable");
        while (rows.step()) {
            Log("id: " + std::to_string(rows.getInt64(0)));
            Log("val: " + std::to_string(rows.getInt64(1)));
        }
        auto count = db.prepare("SELECT COUNT(*) FROM TestTable");
        if (count.step()) Log("count?: " + std::to_string(count.getInt64(0)));
    } catch (const std::exception& e) {
        Log(std::string("There was an error in the SQL operation ") + e.what());
    }
}

}  // namespace orvex::sql

ENGINE_COMPONENT(orvex::sql::sqldemo);
