/*
 * Keeps a line of table name and LocalId for each write or create in progress, and turns write
 * lines that were left behind into IsChanged marks. The begin and end functions share AddLine and
 * RemoveLine and differ in which of the two line tables they name. QueueWritesLeftOnTheWire treats
 * the whole write table at once and recounts. QueueWritesLeft treats the given lines without
 * recounting, so the stored count changes when Recount next runs.
 */
#include "Store/OnTheWire.h"

#include "Store/Marks.h"

#include <string>

namespace Vontarel::Store {
namespace {

/// Marks the rows of the record's table whose write was on the wire.
template <IsStored Record>
void MarkLeftOnTheWire(Connection& connection)
{
    // A table name cannot be a bound parameter, so it is joined into the SQL, while the same name
    // is bound as the RowTable value. A line is found only if BeginWrite was given exactly the
    // text in TableOf<Record>::Name.
    connection
        .Prepare(std::string("UPDATE \"") + TableOf<Record>::Name
                 + "\" SET \"IsChanged\" = 1 WHERE \"LocalId\" IN (SELECT \"RowId\" FROM \"WritesOnTheWire\" WHERE "
                   "\"RowTable\" = ?)")
        .With(QString::fromLatin1(TableOf<Record>::Name))
        .Run();
}

/// A line of `lines`, one of the two tables of rows on the wire, for the row.
void AddLine(Connection& connection, std::string_view lines, const char* table, int localId)
{
    // OR REPLACE lets a begin succeed where a line for the same row already stands and the pair is
    // a unique key.
    connection
        .Prepare(
            std::string("INSERT OR REPLACE INTO \"").append(lines).append("\" (\"RowTable\", \"RowId\") VALUES (?, ?)"))
        .With(QString::fromLatin1(table), localId)
        .Run();
}

void RemoveLine(Connection& connection, std::string_view lines, const char* table, int localId)
{
    // Lines are not a tally of begins: one removal clears the pair however often it was added, and
    // removing an absent pair changes nothing.
    connection
        .Prepare(std::string("DELETE FROM \"").append(lines).append("\" WHERE \"RowTable\" = ? AND \"RowId\" = ?"))
        .With(QString::fromLatin1(table), localId)
        .Run();
}

} // namespace

void BeginWrite(Connection& connection, const char* table, int localId)
{
    AddLine(connection, "WritesOnTheWire", table, localId);
}

void EndWrite(Connection& connection, const char* table, int localId)
{
    RemoveLine(connection, "WritesOnTheWire", table, localId);
}

void BeginCreate(Connection& connection, const char* table, int localId)
{
    AddLine(connection, "CreatesOnTheWire", table, localId);
}

void EndCreate(Connection& connection, const char* table, int localId)
{
    RemoveLine(connection, "CreatesOnTheWire", table, localId);
}

bool AnyWriteOnTheWire(Connection& connection)
{
    // One row is enough for the answer, so the search stops at the first. Lines in
    // CreatesOnTheWire are not looked at.
    auto& any = connection.Prepare("SELECT 1 FROM \"WritesOnTheWire\" LIMIT 1");
    const bool found = any.Step();
    any.Reset();
    return found;
}

void QueueWritesLeftOnTheWire(Connection& connection)
{
    // With no line left, the stored count and LastActivity stay untouched.
    if (!AnyWriteOnTheWire(connection))
        return;
    // The kinds of record that a screen edits.
    MarkLeftOnTheWire<Models::Task>(connection);
    MarkLeftOnTheWire<Models::Issue>(connection);
    MarkLeftOnTheWire<Models::Note>(connection);
    MarkLeftOnTheWire<Models::System>(connection);
    MarkLeftOnTheWire<Models::SubSystem>(connection);
    MarkLeftOnTheWire<Models::SystemProperty>(connection);
    MarkLeftOnTheWire<Models::Table>(connection);
    MarkLeftOnTheWire<Models::TableCell>(connection);
    // The lines go after the marking, since each MarkLeftOnTheWire call reads them to find its
    // rows. This clears the lines of every table, so a new kind of record that uses BeginWrite
    // needs its own call above, or its line would vanish without a mark.
    connection.Execute("DELETE FROM \"WritesOnTheWire\"");
    Recount(connection);
}

void QueueWritesLeft(Connection& connection, const std::vector<WireLine>& lines)
{
    for (const WireLine& line : lines) {
        // The view need not end in a null character, and EndWrite takes a C string, hence the
        // copy.
        const std::string table(line.Table);
        connection.Prepare("UPDATE \"" + table + "\" SET \"IsChanged\" = 1 WHERE \"LocalId\" = ?")
            .With(line.LocalId)
            .Run();
        EndWrite(connection, table.c_str(), line.LocalId);
    }
}

int CountUnmarked(Connection& connection, const std::vector<WireLine>& lines)
{
    int count = 0;
    for (const WireLine& line : lines) {
        const std::string table(line.Table);
        // A line still in the file whose row is unmarked adds 1. A line already removed adds 0,
        // and so does one whose row is marked, since CountMarked includes that row. A pair given
        // twice is counted twice, so the lines should be distinct.
        auto& unmarked = connection
                             .Prepare("SELECT 1 FROM \"WritesOnTheWire\" WHERE \"RowTable\" = ? AND \"RowId\" = ? AND "
                                      "NOT EXISTS (SELECT 1 FROM \""
                                      + table + "\" WHERE \"LocalId\" = ? AND (\"IsNew\" = 1 OR \"IsChanged\" = 1))")
                             .With(QString::fromLatin1(table), line.LocalId, line.LocalId);
        count += unmarked.Step() ? 1 : 0;
        unmarked.Reset();
    }
    return count;
}

} // namespace Vontarel::Store
