#pragma once

#include "Client/VontarelClient.h"
#include "PlainHost.h"
#include "Store/LocalService.h"

#include <QProcess>
#include <QTemporaryDir>

/// A device signed in to a development server of one of the project sets, with a store of its own: what the
/// benchmarks of the store and of the pass start from.
namespace Vontarel::Bench {

/// The development server of one project set, keeping its state in memory only: one that writes its state to a
/// file after each change would measure that file's writing, the same in ours and in the floor.
class MemoryServer
{
public:
    explicit MemoryServer(const QString& projectSet);
    ~MemoryServer();

    QUrl Url;
    QString Password;
    QString ClientSecret;

private:
    QProcess _process;
};

class Device
{
public:
    /// Starts the server of `projectSet`, signs in and downloads its first project, without storing it.
    explicit Device(const QString& projectSet);

    /// A store on a new file of its own, opened and with its tables made.
    std::unique_ptr<Store::LocalService> NewStore(QTemporaryDir& folder);

    MemoryServer Server;
    Client::DebugClientConfiguration Config;
    QTemporaryDir Folder;
    Testing::PlainHost Host;
    Messaging::MessageHub Hub;
    std::unique_ptr<Store::LocalService> Store;
    std::unique_ptr<Client::VontarelClient> Client;
    std::shared_ptr<Models::Project> Project;
};

/// The file of a store in its folder.
QString DatabaseFile(const QTemporaryDir& folder);

/// The `main` of a benchmark program: runs `run` in an application, and tells a failure.
int RunBenchmark(int argc, char** argv, int (*run)());

} // namespace Vontarel::Bench
