/*
 * Wraps SQLite's C calls for a single statement: compiled once, then bound, stepped and read, and
 * reset before it is bound again. Places to bind count from 1, columns to read from 0. A failed
 * prepare or step ends in a DatabaseError with SQLite's code and message.
 */
#include "Store/Statement.h"

#include "Store/StoreErrors.h"

#include <sqlite3.h>

namespace Vontarel::Store {

Statement::Statement(sqlite3* database, const std::string& sql)
    : _database(database)
{
    const int code
        = sqlite3_prepare_v3(database, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &_statement, nullptr);
    // SQLite leaves the handle null when preparing fails, so nothing leaks although the destructor
    // does not run for a constructor that throws.
    if (code != SQLITE_OK)
        Fail(code);
}

Statement::~Statement()
{
    sqlite3_finalize(_statement);
}

void Statement::Fail(int code) const
{
    throw DatabaseError(code, QString::fromUtf8(sqlite3_errmsg(_database)));
}

void Statement::Reset()
{
    sqlite3_reset(_statement);
    // A reset alone would keep the old values bound.
    sqlite3_clear_bindings(_statement);
}

void Statement::Bind(int index, int value)
{
    sqlite3_bind_int(_statement, index, value);
}

void Statement::Bind(int index, qint64 value)
{
    sqlite3_bind_int64(_statement, index, value);
}

void Statement::Bind(int index, double value)
{
    sqlite3_bind_double(_statement, index, value);
}

void Statement::Bind(int index, const QString& value)
{
    if (value.isNull()) {
        sqlite3_bind_null(_statement, index);
        return;
    }
    const QByteArray text = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since the local array is gone when this method
    // returns.
    sqlite3_bind_text(_statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void Statement::BindNull(int index)
{
    sqlite3_bind_null(_statement, index);
}

bool Statement::Step()
{
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // Ends the failed run, so that the statement keeps no lock and can run again; the code was
    // saved before.
    sqlite3_reset(_statement);
    Fail(code);
}

int Statement::Run()
{
    while (Step()) {}
    // SQLite counts only INSERT, UPDATE and DELETE here; another kind of statement leaves the
    // number of the last of those.
    return sqlite3_changes(_database);
}

bool Statement::IsNull(int column) const
{
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

void Statement::Read(int column, int& value) const
{
    value = sqlite3_column_int(_statement, column);
}

void Statement::Read(int column, qint64& value) const
{
    value = sqlite3_column_int64(_statement, column);
}

void Statement::Read(int column, bool& value) const
{
    value = sqlite3_column_int(_statement, column) != 0;
}

void Statement::Read(int column, double& value) const
{
    value = sqlite3_column_double(_statement, column);
}

void Statement::Read(int column, QString& value) const
{
    // Asked for before the byte count, which then measures the UTF-8 text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    if (!text) {
        value = QString();
        return;
    }
    // A non-null pointer gives a non-null text, also when it is empty: an empty text is not an absent one.
    value = QString::fromUtf8(text, sqlite3_column_bytes(_statement, column));
}

void Statement::Read(int column, Models::DateTime& value) const
{
    value = Models::DateTime::FromTicks(sqlite3_column_int64(_statement, column));
}

} // namespace Vontarel::Store
