#pragma once

#include "Core/Errors.h"

/// What the store's operations throw.
namespace Vontarel::Store {

/// SQLite refused: the file cannot be opened or is damaged, the disk is full, a statement failed. Its fault follows
/// from SQLite's code.
class DatabaseError : public StorageError
{
public:
    DatabaseError(int code, const QString& message);

    int Code() const { return _code; }

private:
    int _code;
};

/// Whether `error` says how the device's own storage failed (full, read-only, removed, unreadable), which the user
/// is told, rather than that a statement failed.
bool IsStorageFault(const std::exception& error);

/// The record to change has no row in the store.
class RecordNotFound : public Error
{
public:
    using Error::Error;
};

/// The stored project cannot be replaced now: its changes have not reached the server yet.
class UnsyncedChangesPending : public Error
{
public:
    using Error::Error;
};

} // namespace Vontarel::Store
