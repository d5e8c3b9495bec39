#pragma once

#include "Client/VontarelClient.h"
#include "Store/LocalService.h"

#include <QProcess>
#include <QTemporaryDir>

/// A device signed in to a development server of one of the project sets, with a store of its own: what the
/// benchmarks of the store and of the pass start from.
namespace Vontarel::Bench {

class Host : public Store::IStoreHost
{
public:
    QString Token;
    std::shared_ptr<Models::ApplicationUser> User;
    int Project = 0;
    Client::IVontarelClient* Client = nullptr;

    QString GetAuthToken() override { return Token; }
    std::shared_ptr<Models::ApplicationUser> GetUserInfo() override { return User; }
    int ProjectId() override { return Project; }
    void ShowOfflinePrompt() override {}
    Client::IVontarelClient& GetClient() override { return *Client; }
};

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
    Host Host;
    Messaging::MessageHub Hub;
    std::unique_ptr<Store::LocalService> Store;
    std::unique_ptr<Client::VontarelClient> Client;
    std::shared_ptr<Models::Project> Project;
};

/// The file of a store in its folder.
QString DatabaseFile(const QTemporaryDir& folder);

} // namespace Vontarel::Bench
