#pragma once

#include "Store/Connection.h"

#include <optional>

/// The count of unsynced changes is not kept by adding and taking away: it is the number of marked rows (new or
/// changed; a photo's low-resolution copy goes with its photo and is not counted), worked out again in the same
/// transaction as every write, and kept in the stored project's row. So it cannot drift from what waits.
namespace Vontarel::Store {

/// The number of marked rows, low-resolution copies left out.
int CountMarked(Connection& connection);

/// Whether any row at all waits for the server, low-resolution copies included.
bool AnyMarked(Connection& connection);

/// What a write did to the count.
struct CountChange
{
    int Before = 0;
    int After = 0;

    bool Changed() const { return Before != After; }
    bool Rose() const { return After > Before; }
};

/// Counts again and writes the stored project's count, and its last activity, when the count changed. None when
/// no project is stored.
std::optional<CountChange> Recount(Connection& connection);

} // namespace Vontarel::Store
