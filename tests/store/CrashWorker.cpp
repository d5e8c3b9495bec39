// A device that works until it is killed: it downloads and stores the project, then queues edits and new tasks and
// runs passes, and prints a line for each change as soon as the store has acknowledged it.
//
// store-crash-worker FOLDER SERVER_URL CLIENT_SECRET USER PASSWORD FIRST|screen
//
// With a number, the edits and tasks are numbered from it, and written straight to the store. With "screen", the
// first system is saved twice through the client as a page saves it: its location, then its manufacturer, and
// the worker waits for the second save to end.

#include "Client/UsersClient.h"
#include "Client/VontarelClient.h"
#include "PlainHost.h"
#include "Store/LocalService.h"
#include "support/Await.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Vontarel;

namespace {

void Acknowledge(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 7)
        return 2;
    Testing::PlainHost host;
    Messaging::MessageHub hub;
    Store::LocalService store(host, hub, arguments[1]);
    Client::DebugClientConfiguration config;
    config.SetApiEndpoint(QUrl(arguments[2]));
    config.SetIdentityEndpoint(QUrl(arguments[2]));
    config.SetClientSecret(arguments[3]);
    Client::VontarelClient client(config, store);
    host.Client = &client;
    Testing::Await(client.Login({arguments[4], arguments[5]}));
    host.User = Testing::Await(client.Users().GetUserInfoAsync());
    client.SetCurrentUser(host.User);
    host.Token = client.GetToken()->AccessToken;

    const auto list = Testing::Await(client.Projects().GetProjectListAsync());
    host.Project = list.first()->Id;
    if (!Testing::Await(store.GetProjectAsync(host.Project))) {
        Testing::Await(store.StoreProjectAsync(Testing::Await(client.Projects().GetProjectAsync(host.Project))));
        Acknowledge("stored");
    }
    const auto project = Testing::Await(store.GetProjectAsync(host.Project));
    std::shared_ptr<Models::System> system;
    for (const auto& group : *project->Systems)
        if (!system && !group->Systems->isEmpty())
            system = group->Systems->first();

    if (arguments[6] == "screen") {
        auto record = std::make_shared<Models::System>(*system);
        record->Location = "A";
        Acknowledge(Testing::Await(client.Systems().UpdateAsync(record, false)) ? "saved A" : "not saved A");
        record->Manufacturer = "B";
        Acknowledge(Testing::Await(client.Systems().UpdateAsync(record, false)) ? "saved B" : "not saved B");
        return 0;
    }
    for (int k = arguments[6].toInt();; ++k) {
        auto edit = std::make_shared<Models::System>(*system);
        edit->SystemName = QString("edit-%1").arg(k);
        Testing::Await(store.UpdateSystemAsync(edit, true));
        Acknowledge(QString("edit %1").arg(k));
        auto task = std::make_shared<Models::Task>();
        task->SystemId = system->Id;
        task->TaskDescription = QString("task-%1").arg(k);
        if (!Testing::Await(store.AddTaskAsync(task, true)))
            return 3;
        Acknowledge(QString("task %1").arg(k));
        if (k % 3 == 0) {
            Testing::Await(store.SyncChangesWithServerAsync());
            Acknowledge(QString("pass %1").arg(k));
        }
    }
}
