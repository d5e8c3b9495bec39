/*
 * Brings a benchmark to the point where a project is in memory: a development server runs as a
 * child process and a signed-in client has downloaded from it. MemoryServer makes up the secrets
 * and learns its address from the server's output, and Device copies these into its configuration
 * before it creates the client. RunBenchmark supplies the application object around a program's
 * work and turns an exception into an exit code.
 */
#include "Downloaded.h"

#include "Client/UsersClient.h"
#include "support/Await.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QUuid>

#include <iostream>

namespace Vontarel::Bench {

using Testing::Await;

MemoryServer::MemoryServer(const QString& projectSet)
    : Password(QUuid::createUuid().toString(QUuid::WithoutBraces))
    // The server takes secrets of the identity server's length only.
    , ClientSecret(QUuid::createUuid().toString(QUuid::Id128).left(19))
{
    _process.setProgram(VONTAREL_DEVSERVER_PATH);
    // Port 0 lets the system pick a free port, so the address has to be read back from the output.
    _process.setArguments(
        {"--port", "0", "--project", projectSet, "--password", Password, "--client-secret", ClientSecret});
    _process.start();
    static const QRegularExpression address(R"(http://127\.0\.0\.1:\d+/)");
    QByteArray output;
    // A full line ends the wait; so does a timeout or the process ending, and then the match below
    // decides.
    while (!output.contains('\n') && _process.waitForReadyRead(std::chrono::milliseconds(Testing::Patience).count()))
        output += _process.readAllStandardOutput();
    const auto match = address.match(QString::fromUtf8(output));
    if (!match.hasMatch())
        throw std::runtime_error("The development server did not start.");
    Url = QUrl(match.captured());
}

MemoryServer::~MemoryServer()
{
    _process.kill();
    _process.waitForFinished();
}

Device::Device(const QString& projectSet)
    : Server(projectSet)
{
    Config.SetApiEndpoint(Server.Url);
    Config.SetIdentityEndpoint(Server.Url);
    Config.SetClientSecret(Server.ClientSecret);
    // The client is built on the store, so the store comes first.
    Store = NewStore(Folder);
    Client = std::make_unique<Client::VontarelClient>(Config, *Store);
    Host.Client = Client.get();
    Await(Client->Login({"sam.okafor@northbridge.example", Server.Password}));
    Host.User = Await(Client->Users().GetUserInfoAsync());
    Client->SetCurrentUser(Host.User);
    Host.Token = Client->GetToken()->AccessToken;
    const auto list = Await(Client->Projects().GetProjectListAsync());
    Host.Project = list.first()->Id;
    Project = Await(Client->Projects().GetProjectAsync(Host.Project), std::chrono::minutes(5));
}

std::unique_ptr<Store::LocalService> Device::NewStore(QTemporaryDir& folder)
{
    auto store = std::make_unique<Store::LocalService>(Host, Hub, folder.path());
    // The count is dropped; the call leaves the store opened before a benchmark starts timing it.
    store->GetPendingSyncCount(0);
    return store;
}

int RunBenchmark(int argc, char** argv, int (*run)())
{
    const QCoreApplication application(argc, argv);
    try {
        return run();
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        // Differs from the 1 that Report::ExitCode gives for a missed limit.
        return 2;
    }
}

QString DatabaseFile(const QTemporaryDir& folder)
{
    return QDir(folder.path()).filePath(Store::LocalService::DatabaseFilename);
}

} // namespace Vontarel::Bench
