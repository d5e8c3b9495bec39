/*
 * Runs the jobs on a pool of one thread and opens the connection there when a job first needs it.
 * Open gives a job the live connection or throws what keeps it from having one; Heard sorts
 * failures, keeps damage in _damaged and passes on those the owner is to learn of. _connection and
 * _damaged need no lock, since the code that uses them runs on the worker.
 */
#include "Store/Database.h"

#include "Core/Text.h"
#include "Logging/Logger.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace Vontarel::Store {
namespace {

const char* const Companions[] = {"", "-wal", "-shm"};

/// Whether a file can be made in `folder`: the rights, a read-only mount and a missing folder all tell here.
bool Writable(const QString& folder)
{
    QTemporaryFile probe(folder + "/.writable-XXXXXX");
    return probe.open();
}

} // namespace

Database::Database(QString path, std::function<void(Connection&)> opening,
                   std::function<void(const StorageError&)> unusable)
    : _path(std::move(path))
    , _opening(std::move(opening))
    , _unusable(std::move(unusable))
{
    // One thread that never expires keeps the jobs in order and the connection on the same thread
    // throughout.
    _worker.setMaxThreadCount(1);
    _worker.setExpiryTimeout(-1);
    _worker.setObjectName("Store");
}

Database::~Database()
{
    // Queued behind the remaining jobs, so they finish first and the connection closes on the
    // thread that used it.
    _worker.start([this] { _connection.reset(); });
    _worker.waitForDone();
}

Connection& Database::Open()
{
    if (_damaged) {
        Heard(_damaged, false);
        std::rethrow_exception(_damaged);
    }
    if (!_connection) {
        try {
            try {
                auto connection = std::make_unique<Connection>(_path);
                if (_opening) {
                    connection->Begin();
                    try {
                        _opening(*connection);
                        connection->Commit();
                    } catch (...) {
                        connection->Rollback();
                        throw;
                    }
                }
                // Stored only once the opening step has committed; an earlier failure leaves
                // _connection empty, and the next job starts afresh.
                _connection = std::move(connection);
            } catch (const StorageError& error) {
                // A general failure becomes ReadOnly when no probe file can be made, since WAL
                // creates files beside the database. The new error goes to the outer handler,
                // which logs it and calls Heard with `opening` set.
                const QString folder = QFileInfo(_path).absolutePath();
                if (error.Fault() == StorageFault::Failed && !Writable(folder))
                    throw StorageError(StorageFault::ReadOnly,
                                       Format("no file can be made in its folder: {0}", error.Message()));
                throw;
            }
        } catch (const std::exception& error) {
            Logger::Error(error, "Error creating the tables of the local database {0}.", _path);
            Heard(std::current_exception(), true);
            throw;
        }
    }
    return *_connection;
}

void Database::CheckInPlace(Connection& connection) const
{
    if (connection.HasMoved())
        throw StorageError(StorageFault::Removed,
                           Format("The database {0} was removed or replaced while it was open.", _path));
}

void Database::Heard(const std::exception_ptr& failure, bool opening)
{
    try {
        std::rethrow_exception(failure);
    } catch (const StorageError& error) {
        const bool damaged = error.Fault() == StorageFault::Unreadable;
        if (damaged)
            _damaged = failure;
        if (_unusable && (damaged || (opening && error.Fault() == StorageFault::ReadOnly)))
            _unusable(error);
    } catch (...) {
    }
}

Async<> Database::SetAsideAsync(QString aside)
{
    return RunOnWorker(
        [this, aside = std::move(aside)] {
            // An open handle could block the rename. SQLite normally removes -wal and -shm on a
            // clean close, so the loop skips names that do not exist.
            _connection.reset();
            // The three go together or not at all: a log without its file, or a file without its log, is a
            // different database.
            QStringList moved;
            for (const char* companion : Companions) {
                const QString from = _path + QLatin1String(companion);
                const QString to = aside + QLatin1String(companion);
                if (!QFile::exists(from))
                    continue;
                QFile file(from);
                // An existing target makes the rename fail. If -wal cannot move after the main
                // file did, `moved` holds just the empty suffix, and the main file is renamed
                // back.
                if (!file.rename(to)) {
                    const QString why = file.errorString();
                    for (const QString& back : moved)
                        QFile::rename(aside + back, _path + back);
                    throw StorageError(StorageFault::Failed, Format("Cannot move {0} to {1}: {2}", from, to, why));
                }
                moved.append(QLatin1String(companion));
            }
            _damaged = nullptr;
        },
        &_worker);
}

} // namespace Vontarel::Store
