// A seeded random walk of what a user does in a day: edits and creations, online and offline, restarts, passes,
// and edits made while a pass is on the wire. At the end the server must hold what a simple model of the user's
// actions says, and the device must agree with the server.

#include "OnlineFixture.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace Vontarel::Testing {
namespace {

using namespace Models;

class RandomWalkTest : public OnlineTest, public testing::WithParamInterface<int>
{
public:
    struct ModelTask
    {
        int SystemId = 0;
        TaskStatus Status = TaskStatus::NotStarted;
    };

    /// The user's view: what each system is called, and the tasks made, by description.
    QHash<int, QString> systemNames;
    QHash<QString, ModelTask> tasks;
    /// The records as a page holds them, until a restart closes the pages.
    QHash<QString, std::shared_ptr<Task>> open;
    QList<std::shared_ptr<System>> systems;

    /// Pages follow the pass: a record it replaced is the server's copy from then on.
    void FollowThePass()
    {
        hub.Subscribe<Messaging::EntityAddedMessage, Messaging::Synced<Task>>(
            store.get(), Messaging::MessageIds::TaskAdded, [this](const Messaging::Synced<Task>& task) {
                if (open.contains(task.Now->TaskDescription))
                    open[task.Now->TaskDescription] = task.Now;
            });
    }

    void ReadSystems()
    {
        FollowThePass();
        systems.clear();
        std::function<void(const QList<std::shared_ptr<SystemGroup>>&)> walk = [&](const auto& groups) {
            for (const auto& group : groups) {
                for (const auto& system : *group->Systems)
                    systems.append(system);
                walk(*group->Children);
            }
        };
        walk(*Stored().Systems);
        open.clear();
        for (const auto& task : *project->Worklist)
            if (tasks.contains(task->TaskDescription))
                open.insert(task->TaskDescription, task);
    }

    void RenameSystem(QRandomGenerator& random, int step)
    {
        auto system = std::make_shared<System>(*systems[random.bounded(int(systems.size()))]);
        system->SystemName = QString("name %1").arg(step);
        ASSERT_TRUE(Await(client->Systems().UpdateAsync(system, false)));
        systemNames[system->Id] = system->SystemName;
    }

    void CreateTask(QRandomGenerator& random, int step)
    {
        const auto& system = systems[random.bounded(int(systems.size()))];
        auto task = std::make_shared<Task>();
        task->TaskDescription = QString("task %1").arg(step);
        task = Await(client->Tasks().AddToSystemAsync(task, system->Id, false));
        ASSERT_TRUE(task);
        tasks[task->TaskDescription] = {system->Id, TaskStatus::NotStarted};
        open[task->TaskDescription] = task;
    }

    void ChangeStatus(QRandomGenerator& random)
    {
        if (open.isEmpty())
            return;
        const QString description = open.keys()[random.bounded(int(open.size()))];
        auto task = std::make_shared<Task>(*open[description]);
        task->TaskStatus = TaskStatus(random.bounded(3));
        ASSERT_TRUE(Await(client->Tasks().UpdateAsync(task, false)));
        tasks[description].Status = task->TaskStatus;
        open[description] = task;
    }
};

TEST_P(RandomWalkTest, ConvergesWithWhatTheUserDid)
{
    QRandomGenerator random(GetParam());
    ReadSystems();
    bool offline = false;
    for (int step = 0; step < 80 && !HasFatalFailure(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        const int choice = int(random.bounded(100));
        if (choice < 25) {
            RenameSystem(random, step);
        } else if (choice < 45) {
            CreateTask(random, step);
        } else if (choice < 60) {
            ChangeStatus(random);
        } else if (choice < 70) {
            offline = !offline;
            server.SetOffline(offline);
        } else if (choice < 78) {
            if (!offline) {
                RestartApp();
                ReadSystems();
            }
        } else if (choice < 90) {
            if (!offline)
                Await(store->SyncChangesWithServerAsync());
        } else if (!offline) {
            // A pass whose next write is held on the wire while the user goes on.
            server.AddFault({"", "/api/**", Fault::Hang, 0, 3});
            auto pass = store->SyncChangesWithServerAsync();
            // Long enough for the pass to reach the held write, if it has one to make.
            (void)WaitUntil([&] { return pass.isReady(); }, std::chrono::milliseconds(300));
            server.SetOffline(true);
            RenameSystem(random, step);
            ChangeStatus(random);
            server.SetOffline(false);
            server.Release();
            server.ClearFaults();
            Await(std::move(pass));
        }
    }

    server.SetOffline(false);
    server.ClearFaults();
    for (int pass = 0; pass < 3 && Count() > 0; ++pass)
        Await(store->SyncChangesWithServerAsync());
    EXPECT_EQ(Count(), 0);

    const auto onServer = ServerProject();
    // A record created online is kept as it was sent: the name of its parent that the server adds to it is not
    // handed to the store, so that name is left out of the comparison.
    const auto withoutAssociation = [](const Project& project) {
        static const QRegularExpression association(R"("AssociatedWith":"[^"]*")");
        return QString::fromUtf8(Comparable(project)).replace(association, R"("AssociatedWith":null)").toUtf8();
    };
    EXPECT_TRUE(SameProject(withoutAssociation(Stored()), withoutAssociation(*onServer)));
    QHash<QString, int> seen;
    for (const auto& task : *onServer->Worklist) {
        if (!tasks.contains(task->TaskDescription))
            continue;
        ++seen[task->TaskDescription];
        EXPECT_EQ(task->SystemId, tasks[task->TaskDescription].SystemId) << task->TaskDescription.toStdString();
        EXPECT_EQ(task->TaskStatus, tasks[task->TaskDescription].Status) << task->TaskDescription.toStdString();
    }
    for (const auto& [description, task] : tasks.asKeyValueRange())
        EXPECT_EQ(seen.value(description), 1) << description.toStdString();
    std::function<void(const QList<std::shared_ptr<SystemGroup>>&)> check = [&](const auto& groups) {
        for (const auto& group : groups) {
            for (const auto& system : *group->Systems)
                if (systemNames.contains(system->Id))
                    EXPECT_EQ(system->SystemName, systemNames[system->Id]);
            check(*group->Children);
        }
    };
    check(*onServer->Systems);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalkTest, testing::Values(1, 2, 3));

} // namespace
} // namespace Vontarel::Testing
