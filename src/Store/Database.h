#pragma once

#include "Core/Async.h"
#include "Core/Errors.h"
#include "Store/Connection.h"

#include <QThreadPool>

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

/// The store's worker: one thread that owns the connection and runs the store's jobs one after another. A job is
/// one transaction: it commits when the job returns and rolls back when it throws, so a failure leaves the file as
/// it was before the job. The caller awaits the job and resumes on its own thread. A job never waits for the
/// network or a dialog; those come between jobs.
namespace Vontarel::Store {

class Database
{
public:
    /// `opening` runs once on the connection when it opens, before any job, in a transaction of its own. Should
    /// it fail, the opening fails and is tried again by the next job. `unusable` hears, on the worker, each failure
    /// that no retry mends: a file that cannot be read, or a folder where it cannot be opened for writing.
    explicit Database(QString path, std::function<void(Connection&)> opening = {},
                      std::function<void(const StorageError&)> unusable = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    template <typename Job, typename Result = std::invoke_result_t<Job&, Connection&>>
    Async<Result> Run(Job job)
    {
        return RunOnWorker(Transaction(std::move(job)), &_worker);
    }

    /// The same, for the few callers that cannot await: blocks until the job is done.
    template <typename Job, typename Result = std::invoke_result_t<Job&, Connection&>>
    Result RunBlocking(Job job)
    {
        // Not QFuture::result(): a waiting thread may take the job from the pool and run it itself, beside the
        // worker, and the connection must only ever be used by one thread at a time.
        std::promise<Result> promise;
        std::future<Result> future = promise.get_future();
        _worker.start([transaction = Transaction(std::move(job)), &promise]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    transaction();
                    promise.set_value();
                } else {
                    promise.set_value(transaction());
                }
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        });
        return future.get();
    }

    const QString& Path() const { return _path; }

    /// Moves the file, with its -wal and -shm, whole to `aside` and the same names beside it, after the jobs queued
    /// before; the next job opens a new file at the path. Fails, leaving the file where it is, when it cannot move.
    Async<> SetAsideAsync(QString aside);

private:
    template <typename Job>
    auto Transaction(Job job)
    {
        return [this, job = std::move(job)]() mutable {
            Connection& connection = Open();
            connection.Begin();
            try {
                CheckInPlace(connection);
                if constexpr (std::is_void_v<std::invoke_result_t<Job&, Connection&>>) {
                    job(connection);
                    CheckInPlace(connection);
                    connection.Commit();
                } else {
                    auto result = job(connection);
                    CheckInPlace(connection);
                    connection.Commit();
                    return result;
                }
            } catch (...) {
                connection.Rollback();
                Heard(std::current_exception(), false);
                throw;
            }
        };
    }

    /// The connection, opened by the first job. When the file cannot be opened, its tables made or the opening
    /// step run, each job fails with that error, and tries again: the file is never replaced.
    Connection& Open();
    /// A file removed or replaced under the open connection would take every later change into a file that no
    /// start reads again: then the job fails as Removed, and so does every job after it.
    void CheckInPlace(Connection& connection) const;
    /// Tells `unusable` of a failure it is to hear. A file found damaged takes no further job, so that nothing
    /// writes into it: it stays as it was found until it is set aside, and each job it refuses tells again.
    void Heard(const std::exception_ptr& failure, bool opening);

    QString _path;
    std::function<void(Connection&)> _opening;
    std::function<void(const StorageError&)> _unusable;
    QThreadPool _worker;
    std::unique_ptr<Connection> _connection;
    std::exception_ptr _damaged;
};

} // namespace Vontarel::Store
