#pragma once

#include "Store/Connection.h"

#include <string_view>
#include <vector>

/// A screen's edit is in its row before its request leaves: the row takes the edit's values, neither marked nor
/// counted, since the server may yet take them, and a line of its own says that a write of that row is on the
/// wire. The end of the write removes the line in the same transaction as it stores what became of the edit:
/// taken or queued. A line still there when the store opens is a write that the program did not live
/// to end. Whether the server took it nobody knows, so its row, which holds the newer values, is marked, and the
/// next pass sends them rather than an older queued copy. A line that outlives a write that did end, because the
/// store could not keep what became of it, is queued the same way, by the next pass.
namespace Vontarel::Store {

/// Notes that a write of the row is on the wire.
void BeginWrite(Connection& connection, const char* table, int localId);
/// Forgets it, when it is there.
void EndWrite(Connection& connection, const char* table, int localId);

/// The same for the synchronisation pass's create of a new row, in a table of its own: the row is marked already,
/// and no screen's write ends its line. The transaction that gives the row the server's id forgets it; a line that
/// a start finds is a create whose answer was never stored, which the next pass sends once more.
void BeginCreate(Connection& connection, const char* table, int localId);
void EndCreate(Connection& connection, const char* table, int localId);
/// Whether a write of any row is on the wire.
bool AnyWriteOnTheWire(Connection& connection);
/// Marks every row whose write was on the wire, forgets those writes and counts again. For the opening of the file.
void QueueWritesLeftOnTheWire(Connection& connection);

/// A write's line: the table of its row and the row's LocalId.
struct WireLine
{
    std::string_view Table;
    int LocalId = 0;
    auto operator<=>(const WireLine&) const = default;
};
/// Marks the rows of these lines, whose writes have ended, and forgets the lines.
void QueueWritesLeft(Connection& connection, const std::vector<WireLine>& lines);
/// How many of these lines, whose writes have ended, still wait in the file with a row that no mark counts yet. A
/// line that the file no longer holds has been ended since, and its row's mark tells what became of it.
int CountUnmarked(Connection& connection, const std::vector<WireLine>& lines);

} // namespace Vontarel::Store
