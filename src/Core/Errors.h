#pragma once

#include <QString>

#include <stdexcept>

namespace Vontarel {

/// The base of everything this program throws.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message);

    QString Message() const { return QString::fromUtf8(what()); }
};

/// A caller's mistake, naming the parameter at fault.
class ArgumentError : public Error
{
public:
    ArgumentError(QString parameter, const QString& message);

    const QString& Parameter() const { return _parameter; }

private:
    QString _parameter;
};

/// How the device's own storage failed, as far as the user must be told: a full disk asks for room, a folder that
/// cannot be written for its rights, a data folder removed or a file that cannot be read for a way on. `Failed` is
/// any other refusal of the storage.
enum class StorageFault { Full, ReadOnly, Removed, Unreadable, Failed };

/// The device's own storage refused a read or a write: the database, or a local copy of a picture. Whoever reports
/// it names the storage, never the connection.
class StorageError : public Error
{
public:
    StorageError(StorageFault fault, const QString& message);

    StorageFault Fault() const { return _fault; }

private:
    StorageFault _fault;
};

/// The failure's type and message, as logs and crash files show it.
QString Describe(const std::exception& error);

} // namespace Vontarel
