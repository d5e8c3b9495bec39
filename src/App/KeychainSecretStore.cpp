#include "App/KeychainSecretStore.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <QTimer>

namespace Vontarel::App {
namespace {

// A job announces its end from inside its own code, so it may go only once control has left it.
struct LaterDeleter
{
    void operator()(QObject* job) const { job->deleteLater(); }
};

template <typename Job>
using JobPointer = std::unique_ptr<Job, LaterDeleter>;

template <typename Job>
JobPointer<Job> MakeJob(const QString& service, const QString& key)
{
    JobPointer<Job> job(new Job(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// A keychain that is locked and waits for a password nobody will type is as good as none.
constexpr std::chrono::seconds Patience{30};

// Ends when the job has; false when the keychain holds nothing under its key. The caller, who owns the job,
// awaits this.
Async<bool> Run(QKeychain::Job* job)
{
    // Started from the event loop, so that the end cannot come before this waits for it.
    QTimer::singleShot(0, job, &QKeychain::Job::start);
    if (!co_await qCoro(job, &QKeychain::Job::finished, Patience))
        throw SecretStoreError("The keychain did not answer.");
    if (job->error() == QKeychain::EntryNotFound)
        co_return false;
    if (job->error() != QKeychain::NoError)
        throw SecretStoreError("The keychain cannot be used: " + job->errorString());
    co_return true;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service)
    : _service(std::move(service))
{
}

Async<std::optional<QByteArray>> KeychainSecretStore::ReadAsync(QString key)
{
    const auto job = MakeJob<QKeychain::ReadPasswordJob>(_service, key);
    if (!co_await Run(job.get()))
        co_return std::nullopt;
    co_return job->binaryData();
}

Async<> KeychainSecretStore::WriteAsync(QString key, QByteArray secret)
{
    const auto job = MakeJob<QKeychain::WritePasswordJob>(_service, key);
    job->setBinaryData(secret);
    co_await Run(job.get());
}

Async<> KeychainSecretStore::RemoveAsync(QString key)
{
    const auto job = MakeJob<QKeychain::DeletePasswordJob>(_service, key);
    co_await Run(job.get());
}

} // namespace Vontarel::App
