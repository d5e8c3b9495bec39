#include "App/KeychainSecretStore.h"

#include "Logging/Logger.h"

#include <QCoroFuture>
#include <qt6keychain/keychain.h>

#include <QPromise>
#include <QSet>
#include <QTimer>

namespace Vontarel::App {

struct KeychainSecretStore::Silence
{
    /// Removes the key from the keychain, by a job that nobody waits for: it is asked only once the keychain has
    /// answered, so it asks nobody for a password.
    void Forget(const QString& key) const
    {
        auto* job = new QKeychain::DeletePasswordJob(service);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, job, [key](QKeychain::Job* ended) {
            if (ended->error() != QKeychain::NoError && ended->error() != QKeychain::EntryNotFound)
                Logger::Error("The keychain's late copy of {0} cannot be removed: {1}", key, ended->errorString());
        });
        job->start();
    }

    /// The caller keeps this key's secret elsewhere, or nowhere, from now on.
    void KeptElsewhere(const QString& key)
    {
        keptElsewhere.insert(key);
        if (answered)
            Forget(key);
    }

    /// A job given up on has ended. Each that ends well may have written after the last removal, so each removes
    /// everything again; the library runs them in order, so the last removal comes after the last late write.
    void Ended(const QKeychain::Job& job)
    {
        if (job.error() == QKeychain::EntryNotFound) {
            // An unlock that the user cancelled finds nothing as well, so this tells nothing of the keychain; and
            // removing now could ask the user again.
            Logger::Info("The keychain's prompt closed after the app had stopped waiting, and gave nothing: it was "
                         "cancelled, or the keychain holds nothing under {0}.",
                         job.key());
            return;
        }
        if (job.error() != QKeychain::NoError) {
            // Removing now would ask the user again, who has just refused.
            Logger::Info("The keychain answered after the app had stopped waiting, and refused: {0}",
                         job.errorString());
            return;
        }
        Logger::Info("The keychain answered after the app had stopped waiting.");
        answered = true;
        for (const QString& key : std::as_const(keptElsewhere))
            Forget(key);
    }

    QString service;
    /// A job was given up on.
    bool silent = false;
    /// And one of them ended well after all.
    bool answered = false;
    QSet<QString> keptElsewhere;
};

namespace {

// A job announces its end from inside its own code, so it may go only once control has left it; and one given up on
// is still the library's, and deletes itself when it ends.
struct LaterDeleter
{
    void operator()(QKeychain::Job* job) const
    {
        if (!job->autoDelete())
            job->deleteLater();
    }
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

using Silence = KeychainSecretStore::Silence;

// Fails when the keychain has gone silent. A write or removal that fails is left to the caller's other store, so
// the keychain's copy is due to go.
void RefuseIfSilent(Silence& silence, const std::optional<QString>& changedKey)
{
    if (!silence.silent)
        return;
    if (changedKey)
        silence.KeptElsewhere(*changedKey);
    throw SecretStoreError("The keychain did not answer before, and is not asked again until the app starts anew.");
}

// Ends when the job has; false when the keychain holds nothing under its key. The caller owns the job unless this
// gives up on it. A job that changes the keychain names its key.
Async<bool> Run(QKeychain::Job* job, std::chrono::milliseconds patience, std::shared_ptr<Silence> silence,
                std::optional<QString> changedKey)
{
    auto ended = std::make_shared<bool>(false);
    auto wake = std::make_shared<QPromise<void>>();
    wake->start();
    // Direct, so that whether it has ended is known at any moment, not a turn of the event loop later.
    QObject::connect(job, &QKeychain::Job::finished, job, [ended, wake] {
        *ended = true;
        wake->finish();
    });
    QTimer patienceEnds;
    patienceEnds.setSingleShot(true);
    QObject::connect(&patienceEnds, &QTimer::timeout, &patienceEnds, [wake] { wake->finish(); });
    patienceEnds.start(patience);
    // Started from the event loop, so that the end cannot come before this waits for it.
    QTimer::singleShot(0, job, &QKeychain::Job::start);
    co_await wake->future();

    if (!*ended) {
        // The keychain waits for its user, and its library still holds the job and will call it: it stays alive
        // until then, and goes by itself.
        job->setAutoDelete(true);
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [silence](QKeychain::Job* late) { silence->Ended(*late); });
        silence->silent = true;
        if (changedKey)
            silence->KeptElsewhere(*changedKey);
        throw SecretStoreError("The keychain did not answer.");
    }
    if (job->error() == QKeychain::EntryNotFound)
        co_return false;
    if (job->error() != QKeychain::NoError)
        throw SecretStoreError("The keychain cannot be used: " + job->errorString());
    co_return true;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, std::chrono::milliseconds patience)
    : _patience(patience)
    , _silence(std::make_shared<Silence>())
{
    _silence->service = std::move(service);
}

Async<std::optional<QByteArray>> KeychainSecretStore::ReadAsync(QString key)
{
    RefuseIfSilent(*_silence, std::nullopt);
    const auto job = MakeJob<QKeychain::ReadPasswordJob>(_silence->service, key);
    if (!co_await Run(job.get(), _patience, _silence, std::nullopt))
        co_return std::nullopt;
    co_return job->binaryData();
}

Async<> KeychainSecretStore::WriteAsync(QString key, QByteArray secret)
{
    RefuseIfSilent(*_silence, key);
    const auto job = MakeJob<QKeychain::WritePasswordJob>(_silence->service, key);
    job->setBinaryData(secret);
    co_await Run(job.get(), _patience, _silence, key);
}

Async<> KeychainSecretStore::RemoveAsync(QString key)
{
    RefuseIfSilent(*_silence, key);
    const auto job = MakeJob<QKeychain::DeletePasswordJob>(_silence->service, key);
    co_await Run(job.get(), _patience, _silence, key);
}

} // namespace Vontarel::App
