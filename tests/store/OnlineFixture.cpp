#include "OnlineFixture.h"

#include "Client/UsersClient.h"

#include <QFile>
#include <QJsonDocument>

namespace Vontarel::Testing {

using namespace Models;

OnlineTest::OnlineTest(const QString& projectSet, const QString& userName)
    : server(projectSet)
    , userName(userName)
{
    config.SetApiEndpoint(server.Url());
    config.SetIdentityEndpoint(server.Url());
    config.SetClientSecret(server.ClientSecret());
    RestartApp();
    Download();
}

OnlineTest::~OnlineTest()
{
    client.reset();
}

void OnlineTest::RestartApp()
{
    client.reset();
    Restart();
    client = std::make_unique<Client::VontarelClient>(config, *store);
    host.Client = client.get();
    Await(client->Login({userName, server.Password()}));
    host.User = Await(client->Users().GetUserInfoAsync());
    client->SetCurrentUser(host.User);
    host.Token = client->GetToken()->AccessToken;
}

void OnlineTest::Download()
{
    const auto list = Await(client->Projects().GetProjectListAsync());
    if (list.isEmpty())
        throw Error("The server lists no project.");
    projectId = list.first()->Id;
    host.Project = projectId;
    const auto project = Await(client->Projects().GetProjectAsync(projectId));
    Await(client->Projects().StoreForLocalUseAsync(project));
}

std::shared_ptr<Project> OnlineTest::ServerProject() const
{
    for (const auto value : server.State()["Projects"].toArray()) {
        if (value.toObject()["Id"].toInt() != projectId)
            continue;
        return Json::Read<Project>(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    throw Error("The server holds no such project.");
}

QByteArray OnlineTest::Comparable(Project project)
{
    // Each side keeps its own time of the last activity.
    project.LastActivity = {};
    if (project.Users)
        for (auto& user : *project.Users) {
            user = std::make_shared<ApplicationUser>(*user);
            user->LastActivity = {};
        }
    return Whole(project);
}

QString OnlineTest::LocalFile(const QString& name, int size)
{
    const QString path = photos.filePath(name);
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 31 % 251);
    WriteFile(path, bytes);
    return path;
}

QJsonArray OnlineTest::Requests(const QString& method, const QString& part) const
{
    QJsonArray found;
    for (const auto value : server.Requests()) {
        const QJsonObject request = value.toObject();
        if (request["method"].toString() == method && request["path"].toString().contains(part))
            found.append(request);
    }
    return found;
}

System& OnlineTest::FirstSystem()
{
    std::function<System*(const QList<std::shared_ptr<SystemGroup>>&)> find = [&](const auto& groups) -> System* {
        for (const auto& group : groups) {
            if (!group->Systems->isEmpty())
                return group->Systems->first().get();
            if (System* system = find(*group->Children))
                return system;
        }
        return nullptr;
    };
    System* system = find(*Stored().Systems);
    if (!system)
        throw Error("The project has no system.");
    return *system;
}

} // namespace Vontarel::Testing
