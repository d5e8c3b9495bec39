// A device killed at many points of storing, editing and syncing: what it acknowledged must all be there, in a
// sound file, and reach the server once.

#include "OnlineFixture.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <sqlite3.h>

namespace Vontarel::Testing {
namespace {

/// What SQLite finds of the file: "ok" when it is sound, as when it was never made.
QString IntegrityOf(const QString& file)
{
    if (!QFile::exists(file))
        return "ok";
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr);
    QString result = "no answer";
    if (statement && sqlite3_step(statement) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return result;
}

class KillTest : public OnlineTest
{
public:
    /// Runs the worker on the device's folder, doing `work` (see CrashWorker.cpp), and kills it after `lines`
    /// acknowledgements, once `ready` holds, and a little more.
    QStringList RunAndKill(
        const QString& folder, int lines, const QString& work, std::chrono::microseconds extra,
        const std::function<bool()>& ready = [] { return true; })
    {
        QProcess worker;
        worker.setProgram(QCoreApplication::applicationDirPath() + "/store-crash-worker");
        worker.setArguments(
            {folder, server.Url().toString(), server.ClientSecret(), userName, server.Password(), work});
        worker.start();
        EXPECT_TRUE(worker.waitForStarted());
        QStringList acknowledged;
        while ((acknowledged.size() < lines || !ready()) && worker.state() == QProcess::Running) {
            worker.waitForReadyRead(100);
            while (worker.canReadLine())
                acknowledged.append(QString::fromUtf8(worker.readLine()).trimmed());
        }
        std::this_thread::sleep_for(extra);
        ::kill(pid_t(worker.processId()), SIGKILL);
        worker.waitForFinished();
        acknowledged.append(QString::fromUtf8(worker.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts));
        return acknowledged;
    }

    /// The project as a device opened on the folder reads it.
    std::shared_ptr<Models::Project> ReadDevice(const QString& folder) const
    {
        TestHost reader;
        reader.Project = projectId;
        Messaging::MessageHub readerHub;
        Store::LocalService device(reader, readerHub, folder);
        return Await(device.GetProjectAsync(projectId));
    }

    /// How many changes a device opened on the folder holds for the server.
    int PendingOn(const QString& folder) const
    {
        TestHost reader;
        reader.Project = projectId;
        Messaging::MessageHub readerHub;
        Store::LocalService device(reader, readerHub, folder);
        return device.GetPendingSyncCount(projectId);
    }

    /// The app started again on the folder, signed in as the fixture's user.
    struct Device
    {
        Device(const KillTest& test, const QString& folder)
            : Store(Host, Hub, folder)
            , Client(test.config, Store)
        {
            Host.Project = test.projectId;
            Host.User = test.host.User;
            Host.Token = test.host.Token;
            Host.Client = &Client;
            Client.SetToken(test.client->GetToken());
            Client.SetCurrentUser(test.host.User);
        }

        TestHost Host;
        Messaging::MessageHub Hub;
        Store::LocalService Store;
        Client::VontarelClient Client;
    };

    QTemporaryDir crashFolder;
};

/// The first system of the project's first group that has one, as the worker picks it.
const Models::System& FirstSystemOf(const Models::Project& project)
{
    for (const auto& group : *project.Systems)
        if (!group->Systems->isEmpty())
            return *group->Systems->first();
    throw Error("The project has no system.");
}

TEST_F(KillTest, KeepsEveryAcknowledgedChangeInASoundFile)
{
    // This fixture's own store is not used: the worker stores the project in a folder of its own.
    QRandomGenerator random(20'260'301);
    int next = 1;
    int lastEdit = 0;
    QStringList tasks;
    bool stored = false;
    const int rounds = 12;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int lines = round == 0 ? 0 : int(random.bounded(1, 8));
        const auto acknowledged = RunAndKill(crashFolder.path(), lines, QString::number(next),
                                             std::chrono::microseconds(random.bounded(0, 20'000)));
        ASSERT_EQ(IntegrityOf(QDir(crashFolder.path()).filePath("VontarelMirelV4.db3")), "ok");
        for (const QString& line : acknowledged) {
            const QStringList words = line.split(' ');
            if (words[0] == "stored")
                stored = true;
            else if (words[0] == "edit")
                lastEdit = std::max(lastEdit, words[1].toInt());
            else if (words[0] == "task")
                tasks.append("task-" + words[1]);
            if (words.size() > 1)
                next = std::max(next, words[1].toInt() + 1);
        }
        if (!stored)
            continue;

        const auto project = ReadDevice(crashFolder.path());
        ASSERT_TRUE(project);
        QStringList held;
        for (const auto& task : *project->Worklist)
            held.append(task->TaskDescription);
        for (const QString& task : tasks)
            EXPECT_EQ(held.count(task), 1) << task.toStdString();
        QString name;
        for (const auto& group : *project->Systems)
            if (name.isNull() && !group->Systems->isEmpty())
                name = group->Systems->first()->SystemName;
        if (lastEdit > 0)
            EXPECT_GE(name.mid(5).toInt(), lastEdit) << name.toStdString();
    }
    EXPECT_TRUE(stored);

    // What it acknowledged reaches the server. A create whose answer a kill cut off is sent again, so each kill
    // may have doubled one task.
    Device device(*this, crashFolder.path());
    EXPECT_TRUE(Await(device.Store.SyncChangesWithServerAsync()));
    EXPECT_EQ(device.Store.GetPendingSyncCount(projectId), 0);
    QStringList onServer;
    const auto serverProject = ServerProject();
    for (const auto& task : *serverProject->Worklist)
        onServer.append(task->TaskDescription);
    qsizetype doubled = 0;
    for (const QString& task : tasks) {
        EXPECT_GE(onServer.count(task), 1) << task.toStdString();
        doubled += std::max<qsizetype>(0, onServer.count(task) - 1);
    }
    EXPECT_LE(doubled, rounds);
}

TEST_F(KillTest, StoresADownloadWholeOrNotAtAll)
{
    QRandomGenerator random(20'260'302);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        QTemporaryDir fresh;
        const auto acknowledged
            = RunAndKill(fresh.path(), 0, "1", std::chrono::microseconds(random.bounded(0, 400'000)));
        ASSERT_EQ(IntegrityOf(QDir(fresh.path()).filePath("VontarelMirelV4.db3")), "ok");
        // An edit made after the download, reported or not, leaves the device ahead of the server.
        if (std::ranges::any_of(acknowledged, [](const QString& line) { return line.startsWith("edit"); })
            || PendingOn(fresh.path()) > 0)
            continue;
        const auto project = ReadDevice(fresh.path());
        // Stored and then killed before it could say so is as good as stored.
        EXPECT_TRUE(project || !acknowledged.contains("stored"));
        if (project)
            EXPECT_TRUE(SameProject(Comparable(*project), Comparable(*ServerProject())));
    }
}

// A page saves a system twice: the first save's answer is lost, so its copy waits on the device; the second is on
// the wire when the app is killed, and the server takes it afterwards. The next start must send the newer values,
// not the older queued copy, which would undo the second save on the server.
TEST_F(KillTest, AnEditOnTheWireWhenKilledIsSentInPlaceOfAnOlderQueuedCopy)
{
    server.AddFault({"PUT", "/api/systems/*", Fault::LoseAnswer});
    server.AddFault({"PUT", "/api/systems/*", Fault::Hang, 0, 2});
    const auto acknowledged = RunAndKill(crashFolder.path(), 2, "screen", std::chrono::milliseconds(500),
                                         [&] { return server.Hanging() == 1; });
    ASSERT_TRUE(acknowledged.contains("saved A")) << acknowledged.join(", ").toStdString();
    ASSERT_FALSE(acknowledged.contains("saved B"));
    const int systemId = FirstSystemOf(*ServerProject()).Id;
    const auto onServer = [&] {
        const auto project = ServerProject();
        for (const auto& group : *project->Systems)
            for (const auto& system : *group->Systems)
                if (system->Id == systemId)
                    return system;
        throw Error("The server lost the system.");
    };
    server.ClearFaults();
    server.Release();
    ASSERT_TRUE(WaitUntil([&] { return onServer()->Manufacturer == "B"; }));

    Device device(*this, crashFolder.path());
    EXPECT_TRUE(Await(device.Store.SyncChangesWithServerAsync()));
    EXPECT_EQ(device.Store.GetPendingSyncCount(projectId), 0);
    EXPECT_EQ(onServer()->Location, "A");
    EXPECT_EQ(onServer()->Manufacturer, "B");
    const auto stored = Await(device.Store.GetProjectAsync(projectId));
    ASSERT_TRUE(stored);
    EXPECT_EQ(FirstSystemOf(*stored).Location, "A");
    EXPECT_EQ(FirstSystemOf(*stored).Manufacturer, "B");
}

} // namespace
} // namespace Vontarel::Testing
