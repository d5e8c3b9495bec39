/*
 * Works on the app's SQLite file from outside, on a fresh connection for each call, to run or read
 * SQL and to plant what makes later statements fail: triggers that abort, a view that overflows,
 * rows that overflow a sum. Every change goes through Execute, and Value is the reading side. What
 * is planted lives in the file itself, so it outlasts the connection that made it and stays until
 * the same function is called with false. EndsFailing and SumsFailing only build text, so that the
 * same statements can run on any connection.
 */
#include "support/DeviceFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include <sqlite3.h>

namespace Vontarel::Testing::DeviceFile {

void Execute(const QString& folder, const QString& sql)
{
    sqlite3* database = nullptr;
    const QByteArray path = QDir(folder).filePath("VontarelMirelV4.db3").toUtf8();
    // Without SQLITE_OPEN_CREATE a missing file is a failure here rather than a new, empty
    // database. The assertion leaves only this function, so the caller carries on after it.
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The app's own worker may be writing: wait for it as a second connection does.
    sqlite3_busy_timeout(database, 10'000);
    // The statements run in turn and stop at the first that fails; outside an explicit
    // transaction, those before it stay done.
    EXPECT_EQ(sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database) << "\n"
        << sql.toStdString();
    sqlite3_close(database);
}

QString Value(const QString& folder, const QString& sql)
{
    sqlite3* database = nullptr;
    const QByteArray path = QDir(folder).filePath("VontarelMirelV4.db3").toUtf8();
    QString value = "no row";
    if (sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(database);
        sqlite3_close(database);
        return value;
    }
    sqlite3_busy_timeout(database, 10'000);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        ADD_FAILURE() << sqlite3_errmsg(database) << "\n" << sql.toStdString();
    else if (sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_type(statement, 0) == SQLITE_NULL
                    ? "NULL"
                    : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // Finalizing a null statement does nothing, so a failed prepare can pass through here too. It
    // must come before the close, which refuses while a statement is open.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return value;
}

void RefuseChanges(const QString& folder, const QString& table, bool refusing)
{
    // Dropping first lets a second call with true replace the trigger instead of failing on its
    // name.
    QString sql = QString("DROP TRIGGER IF EXISTS \"Refuse%1\";").arg(table);
    // The trigger fires per row, so an update that matches no row still succeeds.
    if (refusing)
        sql += QString("CREATE TRIGGER \"Refuse%1\" BEFORE UPDATE ON \"%1\" "
                       "BEGIN SELECT RAISE(ABORT, 'the disk is failing'); END")
                   .arg(table);
    Execute(folder, sql);
}

QString EndsFailing(bool failing)
{
    QString sql = "DROP TRIGGER IF EXISTS \"FailingDisk\";";
    if (failing)
        sql += "CREATE TRIGGER \"FailingDisk\" BEFORE DELETE ON \"WritesOnTheWire\" "
               "BEGIN SELECT RAISE(ABORT, 'the disk is failing'); END";
    return sql;
}

void FailToEndWrites(const QString& folder, bool failing)
{
    Execute(folder, EndsFailing(failing));
}

void FailToReadCounts(const QString& folder, bool failing)
{
    if (!failing) {
        // The view goes first, because the table can take its name back only once that name is
        // free.
        Execute(folder, "DROP VIEW \"Projects\"; ALTER TABLE \"ProjectRows\" RENAME TO \"Projects\"");
        return;
    }
    sqlite3* database = nullptr;
    const QByteArray path = QDir(folder).filePath("VontarelMirelV4.db3").toUtf8();
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    QStringList columns;
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA table_info(\"Projects\")", -1, &info, nullptr);
    while (sqlite3_step(info) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
        // The smallest 64-bit integer has no positive counterpart, so abs() raises an overflow
        // error whenever this column is computed. The other columns pass through by name.
        columns.append(name == "UnsyncedChanges" ? "abs(-9223372036854775808) AS \"UnsyncedChanges\""
                                                 : '"' + name + '"');
    }
    sqlite3_finalize(info);
    sqlite3_close(database);
    // A missing table yields no columns, and the test stops here before anything is renamed.
    ASSERT_FALSE(columns.isEmpty());
    Execute(folder, "ALTER TABLE \"Projects\" RENAME TO \"ProjectRows\"; CREATE VIEW \"Projects\" AS SELECT "
                        + columns.join(", ") + " FROM \"ProjectRows\"");
}

QString SumsFailing(bool failing)
{
    // Two counts of 9223372036854775807 exceed 64 bits, where sum() raises an error instead of
    // wrapping. The healing delete goes by the sign of the id alone.
    return failing ? "INSERT INTO \"Projects\" (\"Id\", \"UnsyncedChanges\") VALUES (-1, 9223372036854775807), "
                     "(-2, 9223372036854775807)"
                   : "DELETE FROM \"Projects\" WHERE \"Id\" < 0";
}

void FailToAddUpCounts(const QString& folder, bool failing)
{
    Execute(folder, SumsFailing(failing));
}

} // namespace Vontarel::Testing::DeviceFile
