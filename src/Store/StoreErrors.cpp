/*
 * Sorts SQLite's result codes into storage faults, so that a caller can tell a failing device from
 * a failing statement.
 */
#include "Store/StoreErrors.h"

#include "Core/Text.h"

#include <sqlite3.h>

namespace Vontarel::Store {
namespace {

StorageFault FaultOf(int code)
{
    // The low byte is the primary code: an extended one such as 1032 gives 8, SQLITE_READONLY.
    switch (code & 0xff) {
    case SQLITE_FULL:
        return StorageFault::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return StorageFault::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StorageFault::Unreadable;
    default:
        return StorageFault::Failed;
    }
}

} // namespace

DatabaseError::DatabaseError(int code, const QString& message)
    : StorageError(FaultOf(code), Format("Database error {0}: {1}", code, message))
    , _code(code)
{
}

bool IsStorageFault(const std::exception& error)
{
    // An exception of another type gives null here, and so the answer false.
    const auto* storage = dynamic_cast<const StorageError*>(&error);
    return storage && storage->Fault() != StorageFault::Failed;
}

} // namespace Vontarel::Store
