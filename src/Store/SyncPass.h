#pragma once

#include "Core/Async.h"

#include <QString>

/// The synchronisation pass: sends every row that waits for the server, and makes each row match what the server
/// answered. New rows go first, parents before children (tasks, issues, notes, files); a new row that the server
/// takes gets the server's id, and every row recorded under its temporary id follows. Then the changed rows:
/// issues, notes, systems, sub-systems, tasks, tables, cells, system properties.
///
/// Each row is read just before it is sent and written back in a transaction of its own, so a screen's edit made
/// meanwhile is never lost: when the row changed while it was on the wire, it keeps its newer values and stays
/// marked for the next pass. A row the server refuses is skipped, with what waits under it, and the pass goes on
/// while the connection holds. The last writer wins on the server; a create whose answer is lost is sent again.
///
/// A create leaves only once the file says that it is on its way, so a device that cannot write sends none. When
/// the server's answer cannot be recorded, the pass keeps it for the rest of the run, and a later pass records it
/// rather than create the record again. A failure of the device's storage ends the pass before its next request,
/// with a StorageError.
namespace Vontarel::Store {

class LocalService;

class SyncPass
{
public:
    explicit SyncPass(LocalService& store);

    /// True when everything it met was taken, or there was nothing to send. Throws ApiNotAuthorizedException
    /// when the server refuses the token, or when something waits and nobody is signed in, and StorageError when
    /// the device's storage cannot keep what the pass must record.
    Async<bool> Run();
    /// The tick's pass: its failure is logged and goes no further.
    Async<> RunFromTick();

private:
    Async<bool> RunPass();

    LocalService& _store;
};

} // namespace Vontarel::Store
