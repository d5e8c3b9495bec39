// Two writes of one record at once: a page's save while the synchronisation pass or another save of the same
// record is on the wire, with the answers held by the development server. Whatever the order the answers come
// back in, the server and the device end with the newer values, and nothing waits.

#include "../store/FaultyFiles.h"
#include "Client/IssuesClient.h"
#include "Client/NotesClient.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Models/Json.h"
#include "ProjectsFixture.h"
#include "Store/LocalService.h"
#include "ViewModels/Issues/IssueDetailsViewModel.h"
#include "ViewModels/Systems/SystemDetailsViewModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Messaging::EntityAddedMessage;
using ViewModels::EditOutcome;
namespace MessageIds = Messaging::MessageIds;

constexpr int FirstTemporaryId = 1'000'000'000;

/// The ids at or above the first temporary one, and the device paths, that a request's body carries.
QStringList Queued(const QJsonValue& value, const QString& files)
{
    QStringList found;
    if (value.isArray()) {
        for (const auto item : value.toArray())
            found += Queued(item, files);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto field = object.begin(); field != object.end(); ++field) {
            if (field.value().isDouble() && field.key().endsWith("Id") && field.value().toDouble() >= FirstTemporaryId)
                found.append(field.key() + "=" + QString::number(field.value().toDouble(), 'f', 0));
            if (field.value().isString() && field.value().toString().startsWith(files))
                found.append(field.key() + "=" + field.value().toString());
            found += Queued(field.value(), files);
        }
    }
    return found;
}

class OverlappingSavesTest : public ProjectsTest
{
protected:
    OverlappingSavesTest() { Open(); }

    std::shared_ptr<System> FirstSystem() const
    {
        return records->FindSystem(records->Project()->Worklist->first()->SystemId);
    }

    std::shared_ptr<Issue> FirstIssue() const { return records->Project()->Issues->first(); }

    QJsonObject OnServer(int id, const QString& kind) const
    {
        for (const auto project : server.State()["Projects"].toArray())
            if (project.toObject()["Id"].toInt() == projectId)
                return FindRecord(project, id, kind);
        return {};
    }

    QJsonObject OnDevice(int id, const QString& kind)
    {
        const auto stored = Await(context->Store().GetProjectAsync(projectId));
        return FindRecord(QJsonDocument::fromJson(Json::Write(*stored)).object(), id, kind);
    }

    int Waiting() { return context->Store().GetPendingSyncCount(projectId); }

    /// Starts the pass as the five-minute tick does.
    void Tick() { context->Hub().Send<Messaging::UnsyncedChangeMessage>(MessageIds::SyncChanges); }

    /// Waits until the server holds `count` requests unanswered.
    void Holding(int count)
    {
        ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == count; })) << server.Hanging() << " held";
    }
};

TEST_F(OverlappingSavesTest, AnEditSavedWhileThePassSendsAnOlderOneOfTheSameRecordWins)
{
    // The older value is queued offline or saved online before; the pass or the first save holds the wire.
    struct Case
    {
        const char* Name;
        bool QueuedOffline;
        bool FromTheTick;
    } cases[] = {
        {"the pass sends a queued edit", true, false},
        {"the tick's pass sends a queued edit", true, true},
        {"a first save is still on the wire", false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        const auto system = FirstSystem();
        const auto issue = FirstIssue();
        ViewModels::SystemDetailsViewModel systemPage(Screen(), records, system);
        ViewModels::IssueDetailsViewModel issuePage(Screen(), records, issue);
        const QString older = QString("Older %1").arg(each.Name);
        const QString newer = QString("Newer %1").arg(each.Name);

        server.AddFault({"PUT", "/api/systems/*", Fault::Hang});
        server.AddFault({"PUT", "/api/issues/*", Fault::Hang});
        Async<EditOutcome> olderSystem, olderIssue;
        Async<bool> pass;
        if (each.QueuedOffline) {
            server.SetOffline(true);
            ASSERT_EQ(Await(systemPage.SetAsync("Name", older)), EditOutcome::Saved);
            ASSERT_EQ(Await(issuePage.SetAsync("Description", older)), EditOutcome::Saved);
            server.SetOffline(false);
            if (each.FromTheTick)
                Tick();
            else
                pass = context->Store().SyncChangesWithServerAsync();
        } else {
            olderSystem = systemPage.SetAsync("Name", older);
            olderIssue = issuePage.SetAsync("Description", older);
        }
        // The pass sends one record at a time, the issues before the systems; the two first saves go at once.
        Holding(each.QueuedOffline ? 1 : 2);
        auto newerIssue = issuePage.SetAsync("Description", newer);
        if (each.QueuedOffline) {
            server.Release();
            Holding(1);
        }
        auto newerSystem = systemPage.SetAsync("Name", newer);
        server.Release();

        if (each.QueuedOffline && !each.FromTheTick)
            EXPECT_TRUE(Await(std::move(pass)));
        if (!each.QueuedOffline) {
            EXPECT_EQ(Await(std::move(olderSystem)), EditOutcome::Saved);
            EXPECT_EQ(Await(std::move(olderIssue)), EditOutcome::Saved);
        }
        EXPECT_EQ(Await(std::move(newerIssue)), EditOutcome::Saved);
        EXPECT_EQ(Await(std::move(newerSystem)), EditOutcome::Saved);
        ASSERT_TRUE(WaitUntil([&] { return !dynamic_cast<Store::LocalService&>(context->Store()).IsSyncing(); }));
        server.ClearFaults();

        EXPECT_EQ(OnServer(system->Id, "SystemName")["SystemName"], newer);
        EXPECT_EQ(OnDevice(system->Id, "SystemName")["SystemName"], newer);
        EXPECT_EQ(system->SystemName, newer);
        EXPECT_EQ(OnServer(issue->Id, "IssueIdentifier")["IssueDescription"], newer);
        EXPECT_EQ(OnDevice(issue->Id, "IssueIdentifier")["IssueDescription"], newer);
        EXPECT_EQ(issue->IssueDescription, newer);
        EXPECT_EQ(Waiting(), 0);
    }
}

TEST_F(OverlappingSavesTest, AnEditMadeWhileThePassCreatesTheRecordKeepsTheServersOwnFields)
{
    const auto system = FirstSystem();
    server.SetOffline(true);
    auto issue = std::make_shared<Issue>();
    issue->IssueDescription = "Made offline";
    issue->IssueIdentifier = records->Project()->IssuePrefix;
    issue->Priority = "Low";
    issue = Await(context->Facade().Issues().AddToSystemAsync(issue, system->Id, false));
    ASSERT_TRUE(issue);
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Issue>>(MessageIds::IssueAdded, issue);
    ViewModels::IssueDetailsViewModel page(Screen(), records, issue);
    server.SetOffline(false);

    server.AddFault({"POST", "/api/issues/AddToSystem/*", Fault::Hang});
    auto pass = context->Store().SyncChangesWithServerAsync();
    Holding(1);
    auto edit = page.SetAsync("Priority", QString("High"));
    server.Release();
    EXPECT_TRUE(Await(std::move(pass)));
    EXPECT_EQ(Await(std::move(edit)), EditOutcome::Saved);
    QCoreApplication::processEvents();

    ASSERT_LT(issue->Id, FirstTemporaryId);
    const QJsonObject onServer = OnServer(issue->Id, "IssueIdentifier");
    const QString identifier = onServer["IssueIdentifier"].toString();
    EXPECT_TRUE(identifier.startsWith(records->Project()->IssuePrefix) && identifier != records->Project()->IssuePrefix)
        << identifier.toStdString();
    EXPECT_EQ(onServer["Priority"], "High");
    EXPECT_EQ(onServer["IssueDescription"], "Made offline");
    EXPECT_EQ(OnDevice(issue->Id, "IssueIdentifier")["IssueIdentifier"], identifier);
    EXPECT_EQ(OnDevice(issue->Id, "IssueIdentifier")["Priority"], "High");
    EXPECT_EQ(issue->IssueIdentifier, identifier);
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(OverlappingSavesTest, AnOnlineSaveOfAParentSendsNoneOfItsChildrenThatWaitToBeCreated)
{
    const auto issue = FirstIssue();
    const QString files = QDir(home.path()).absolutePath();
    server.SetOffline(true);
    auto note = std::make_shared<Note>();
    note->IssueId = issue->Id;
    note->NoteText = "Waits";
    note = Await(context->Facade().Notes().AddToIssueAsync(note, false));
    ASSERT_TRUE(note);
    ASSERT_GE(note->Id, FirstTemporaryId);
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded, note);
    ASSERT_EQ(Occurrences(issue->Notes, note), 1);
    server.SetOffline(false);

    server.ClearRequests();
    ViewModels::IssueDetailsViewModel page(Screen(), records, issue);
    ASSERT_EQ(Await(page.SetAsync("Description", QString("Sent with its own notes only"))), EditOutcome::Saved);
    const auto puts = Requests("PUT", QString("api/issues/%1").arg(issue->Id));
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(Queued(Body(puts.first()), files), QStringList());
    EXPECT_EQ(Occurrences(issue->Notes, note), 1) << "the page still shows it";
}

TEST_F(OverlappingSavesTest, ANoteThePassCreatesBeforeItsFormToldOfItStandsOnce)
{
    // A form tells of its note once it has stamped the parent and sent the attachments; the pass may have sent
    // the note by then.
    const auto issue = FirstIssue();
    server.SetOffline(true);
    auto note = std::make_shared<Note>();
    note->IssueId = issue->Id;
    note->NoteText = "Sent before it was told of";
    const auto made = Await(context->Facade().Notes().AddToIssueAsync(note, false));
    ASSERT_TRUE(made);
    note->Id = made->Id; // as the form takes it
    ASSERT_GE(note->Id, FirstTemporaryId);
    server.SetOffline(false);
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded, note);
    QCoreApplication::processEvents();

    EXPECT_LT(note->Id, FirstTemporaryId);
    QList<int> shown;
    for (const auto& each : *issue->Notes)
        if (each->NoteText == note->NoteText)
            shown.append(each->Id);
    EXPECT_EQ(shown, QList<int>{note->Id});
    ASSERT_TRUE(records->FindNote(note->Id));
    EXPECT_EQ(records->FindNote(note->Id)->NoteText, note->NoteText);
}

TEST_F(OverlappingSavesTest, ASaveTheDeviceCouldNotKeepPutsBackItsOwnFieldOnly)
{
    // The disk fails the store's write of the first save, made offline; the second save of another field goes on.
    FaultyFiles::Install();
    Restart();
    const auto system = FirstSystem();
    const QString serial = system->SerialNumber;
    const DateTime completed = system->DateCompleted.value_or(DateTime());
    ViewModels::SystemDetailsViewModel page(Screen(), records, system);
    server.SetOffline(true);
    FaultyFiles::FailWrite(1);
    auto lost = page.SetAsync("SerialNumber", QString("Not kept"));
    auto kept = page.SetAsync("Location", QString("Kept"));
    EXPECT_EQ(Await(std::move(lost)), EditOutcome::Restored);
    EXPECT_EQ(Await(std::move(kept)), EditOutcome::Saved);
    FaultyFiles::Disarm();
    ASSERT_TRUE(FaultyFiles::Failed());

    EXPECT_EQ(system->SerialNumber, serial);
    EXPECT_EQ(system->Location, "Kept");
    EXPECT_EQ(system->DateCompleted.value_or(DateTime()), completed);
    EXPECT_EQ(OnDevice(system->Id, "SystemName")["Location"], "Kept");
    EXPECT_EQ(OnDevice(system->Id, "SystemName")["SerialNumber"].toString(), serial);

    server.SetOffline(false);
    EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    EXPECT_EQ(OnServer(system->Id, "SystemName")["Location"], "Kept");
    EXPECT_EQ(OnServer(system->Id, "SystemName")["SerialNumber"].toString(), serial);
}

} // namespace
} // namespace Vontarel::Testing
