#pragma once

#include <QLocalServer>
#include <QObject>

#include <functional>
#include <memory>

/// One app for each user and data folder. Two processes writing the same database would race each other's
/// changes, so a second launch only asks the running app to raise its window, and then quits before it opens
/// anything.
///
/// A lock on a file in the data folder decides which process runs: the system lets it go when its process ends,
/// however that ends, and nothing is written or flushed to the disk to take it. Only a lock that another process
/// holds means another app: where the lock cannot be taken at all (a file system that refuses it, a lock file that
/// cannot be made) the app runs unguarded, as it did before it had the lock, and says why. A local socket, open to
/// this user alone, carries the request to raise.
namespace Vontarel::Desktop {

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// True when no other app runs on this data folder: this one then calls `raise` at each later launch. False
    /// when another runs; it has been asked to raise its window, and this process should end.
    bool Claim(std::function<void()> raise);

    /// What went wrong in `Claim` though the app runs: a lock that cannot be taken, a socket that does not listen.
    /// The log is not open while `Claim` runs, as only the app that runs may write it, so the caller logs these.
    const QStringList& Problems() const { return _problems; }

private:
    void Answer(QLocalSocket* socket);
    void AskToRaise() const;

    QString _serverName;
    QString _lockPath;
    /// The open lock file, which holds the lock while it stays open; -1 until claimed.
    int _lock = -1;
    QLocalServer _server;
    std::function<void()> _raise;
    QStringList _problems;
};

} // namespace Vontarel::Desktop
