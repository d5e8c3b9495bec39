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
/// however that ends, and nothing is written or flushed to the disk to take it. A local socket, open to this user
/// alone, carries the request to raise.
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

private:
    void Answer(QLocalSocket* socket);
    void AskToRaise() const;

    QString _serverName;
    QString _lockPath;
    /// The open lock file, which holds the lock while it stays open; -1 until claimed.
    int _lock = -1;
    QLocalServer _server;
    std::function<void()> _raise;
};

} // namespace Vontarel::Desktop
