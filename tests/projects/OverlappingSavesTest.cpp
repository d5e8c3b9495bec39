// Two writes of one record at once: a page's save while the synchronisation pass or another save of the same
// record is on the wire, with the answers held by the development server. Whatever the order the answers come
// back in, the server and the device end with the newer values, and nothing waits.

#include "../store/FaultyFiles.h"
#include "App/Folders.h"
#include "Client/IssuesClient.h"
#include "Client/NotesClient.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Models/Json.h"
#include "ProjectsFixture.h"
#include "Store/LocalService.h"
#include "ViewModels/Issues/IssueDetailsViewModel.h"
#include "ViewModels/Systems/SubSystemDetailsViewModel.h"
#include "ViewModels/Systems/SystemDetailsViewModel.h"
#include "ViewModels/Work/TableViewModel.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>

#include <sqlite3.h>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Messaging::EntityAddedMessage;
using ViewModels::EditOutcome;
namespace MessageIds = Messaging::MessageIds;

// Records made offline get ids from here up until the server has created them. A smaller id is
// therefore one the server gave.
constexpr int FirstTemporaryId = 1'000'000'000;

/// The ids at or above the first temporary one, and the device paths, that a request's body carries.
QStringList Queued(const QJsonValue& value, const QString& files)
{
    // Walks the whole body, nested lists and objects included, and names each find as
    // "field=value", so that a failed comparison shows what was sent by mistake.
    QStringList found;
    if (value.isArray()) {
        for (const auto item : value.toArray())
            found += Queued(item, files);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto field = object.begin(); field != object.end(); ++field) {
            // The suffix covers "Id" itself as well as references such as "IssueId". The id is
            // written with format 'f' and no decimals, since the default format would turn
            // 1000000000 into "1e+09".
            if (field.value().isDouble() && field.key().endsWith("Id") && field.value().toDouble() >= FirstTemporaryId)
                found.append(field.key() + "=" + QString::number(field.value().toDouble(), 'f', 0));
            if (field.value().isString() && field.value().toString().startsWith(files))
                found.append(field.key() + "=" + field.value().toString());
            // Runs for plain values too, which add nothing because they are neither a list nor an
            // object.
            found += Queued(field.value(), files);
        }
    }
    return found;
}

// Gives the tests three views of one record: the object the pages show, the copy in the device's
// store and the one on the server. They must agree once all saves have ended.
class OverlappingSavesTest : public ProjectsTest
{
protected:
    OverlappingSavesTest() { Open(); }

    // Looked up anew on each call, so it also holds after a Restart. It needs a first task that
    // belongs to a system.
    std::shared_ptr<System> FirstSystem() const
    {
        return records->FindSystem(records->Project()->Worklist->first()->SystemId);
    }

    std::shared_ptr<Issue> FirstIssue() const { return records->Project()->Issues->first(); }

    // Callers pass the name of a telling field as `kind`, such as "SystemName", along with the id.
    // If the project is not there the result is empty, so a comparison with a real value fails.
    QJsonObject OnServer(int id, const QString& kind) const
    {
        for (const auto project : server.State()["Projects"].toArray())
            if (project.toObject()["Id"].toInt() == projectId)
                return FindRecord(project, id, kind);
        return {};
    }

    // Loads the project from the store and writes it as JSON, so that one search serves both
    // server and device and the objects the pages hold in memory are left out.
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
        // The count must match exactly. A failed ASSERT leaves only this helper, so the test
        // itself goes on and reports its later failures too.
        ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == count; })) << server.Hanging() << " held";
    }

    /// Makes the device's database refuse, as a failing disk would, every change of a row of `table` that would
    /// leave one of `values` in its `column`; none refuses anything again.
    static void RefuseWrites(const QString& table, const QString& column, const QStringList& values)
    {
        // A second connection to the store's own database file. A trigger belongs to the database
        // and not to a connection, so it also stops the writes the store makes.
        sqlite3* database = nullptr;
        const QByteArray path = QDir(App::Folders::Data()).filePath("VontarelMirelV4.db3").toUtf8();
        // Opened without the create flag, so a wrong path fails here instead of making an empty
        // database in which nothing would ever be refused.
        ASSERT_EQ(sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // The old trigger goes first, so at most one is in force and a call with no values simply
        // lifts the refusal.
        QString sql = "DROP TRIGGER IF EXISTS \"Refuse\";";
        // The values 11 and 12 give IN ('11', '12'). They are put into the SQL as they are, so
        // they must not contain a quote. Only updates are stopped; a new row can still be
        // inserted.
        if (!values.isEmpty())
            sql += QString("CREATE TRIGGER \"Refuse\" BEFORE UPDATE ON \"%1\" WHEN NEW.\"%2\" IN ('%3') "
                           "BEGIN SELECT RAISE(ABORT, 'the disk is failing'); END")
                       .arg(table, column, values.join("', '"));
        // Runs both statements in one call. The error text is read before the connection closes,
        // as it belongs to that connection.
        EXPECT_EQ(sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
    }
};

TEST_F(OverlappingSavesTest, AnEditSavedWhileThePassSendsAnOlderOneOfTheSameRecordWins)
{
    // The older value is queued offline or saved online before; the pass or the first save holds the wire.
    struct Case
    {
        const char* Name;
        // Decides how the older value gets on the wire: true queues it offline for a pass to send,
        // false sends it at once by an ordinary save.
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
        // Holds the name of the case, so a value left by an earlier case cannot pass for this
        // one's.
        const QString older = QString("Older %1").arg(each.Name);
        const QString newer = QString("Newer %1").arg(each.Name);

        // In place before any save, so that each PUT of the older values is held until Release.
        server.AddFault({"PUT", "/api/systems/*", Fault::Hang});
        server.AddFault({"PUT", "/api/issues/*", Fault::Hang});
        Async<EditOutcome> olderSystem, olderIssue;
        Async<bool> pass;
        if (each.QueuedOffline) {
            server.SetOffline(true);
            ASSERT_EQ(Await(systemPage.SetAsync("Name", older)), EditOutcome::Saved);
            ASSERT_EQ(Await(issuePage.SetAsync("Description", older)), EditOutcome::Saved);
            server.SetOffline(false);
            // A pass started by message hands nothing back to wait for, so its end is watched
            // through IsSyncing further down.
            if (each.FromTheTick)
                Tick();
            else
                pass = context->Store().SyncChangesWithServerAsync();
        } else {
            // Not awaited here: the answers are held, so waiting would never end before Release.
            olderSystem = systemPage.SetAsync("Name", older);
            olderIssue = issuePage.SetAsync("Description", older);
        }
        // The pass sends one record at a time, the issues before the systems; the two first saves go at once.
        Holding(each.QueuedOffline ? 1 : 2);
        // Made while the older description is still unanswered on the wire, which is the overlap
        // under test.
        auto newerIssue = issuePage.SetAsync("Description", newer);
        // Answering the held issue lets the pass go on to the system, whose PUT is then held in
        // turn. Only then is the newer name saved, so that it overlaps as well.
        if (each.QueuedOffline) {
            server.Release();
            Holding(1);
        }
        auto newerSystem = systemPage.SetAsync("Name", newer);
        server.Release();

        // Only the pass the test started itself can be awaited; in the other two cases `pass` was
        // never set.
        if (each.QueuedOffline && !each.FromTheTick)
            EXPECT_TRUE(Await(std::move(pass)));
        if (!each.QueuedOffline) {
            EXPECT_EQ(Await(std::move(olderSystem)), EditOutcome::Saved);
            EXPECT_EQ(Await(std::move(olderIssue)), EditOutcome::Saved);
        }
        EXPECT_EQ(Await(std::move(newerIssue)), EditOutcome::Saved);
        EXPECT_EQ(Await(std::move(newerSystem)), EditOutcome::Saved);
        // Saves may be done before the pass is, above all one the tick started. The records are
        // read only once it has ended. IsSyncing is reached through the concrete LocalService.
        ASSERT_TRUE(WaitUntil([&] { return !dynamic_cast<Store::LocalService&>(context->Store()).IsSyncing(); }));
        server.ClearFaults();

        // The same check on the server, the device and the page's object: an older answer that
        // comes late must not overwrite any of them.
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
    // Only the prefix is set, as the server completes the identifier when it creates the issue.
    // The late edit must not send this short form back over it.
    issue->IssueIdentifier = records->Project()->IssuePrefix;
    issue->Priority = "Low";
    issue = Await(context->Facade().Issues().AddToSystemAsync(issue, system->Id, false));
    ASSERT_TRUE(issue);
    // Tells the project's records of the new issue, so that the page works on an object they know.
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Issue>>(MessageIds::IssueAdded, issue);
    ViewModels::IssueDetailsViewModel page(Screen(), records, issue);
    server.SetOffline(false);

    server.AddFault({"POST", "/api/issues/AddToSystem/*", Fault::Hang});
    auto pass = context->Store().SyncChangesWithServerAsync();
    // From here the server has the issue's creation but has not answered, so the edit below is
    // made on a record that still has its temporary id.
    Holding(1);
    auto edit = page.SetAsync("Priority", QString("High"));
    server.Release();
    EXPECT_TRUE(Await(std::move(pass)));
    EXPECT_EQ(Await(std::move(edit)), EditOutcome::Saved);
    // Lets work still waiting in the event loop run before the issue's id is read.
    QCoreApplication::processEvents();

    // The lookups below search by this id, so there is no point in going on with a temporary one.
    ASSERT_LT(issue->Id, FirstTemporaryId);
    const QJsonObject onServer = OnServer(issue->Id, "IssueIdentifier");
    const QString identifier = onServer["IssueIdentifier"].toString();
    // Has to be longer than the bare prefix: the server's part must still be there after the edit
    // was sent.
    EXPECT_TRUE(identifier.startsWith(records->Project()->IssuePrefix) && identifier != records->Project()->IssuePrefix)
        << identifier.toStdString();
    EXPECT_EQ(onServer["Priority"], "High");
    EXPECT_EQ(onServer["IssueDescription"], "Made offline");
    // The device and the page's object must have taken over the server's identifier while keeping
    // the newer priority.
    EXPECT_EQ(OnDevice(issue->Id, "IssueIdentifier")["IssueIdentifier"], identifier);
    EXPECT_EQ(OnDevice(issue->Id, "IssueIdentifier")["Priority"], "High");
    EXPECT_EQ(issue->IssueIdentifier, identifier);
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(OverlappingSavesTest, AnOnlineSaveOfAParentSendsNoneOfItsChildrenThatWaitToBeCreated)
{
    const auto issue = FirstIssue();
    // Paths of files kept on the device start with this folder, so a body that holds one refers to
    // a file the server cannot open.
    const QString files = QDir(home.path()).absolutePath();
    server.SetOffline(true);
    auto note = std::make_shared<Note>();
    note->IssueId = issue->Id;
    note->NoteText = "Waits";
    note = Await(context->Facade().Notes().AddToIssueAsync(note, false));
    ASSERT_TRUE(note);
    // Makes sure the note really waits for its creation; with an id of the server the test would
    // prove nothing.
    ASSERT_GE(note->Id, FirstTemporaryId);
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded, note);
    // The note has to hang under the issue in memory, or the save below could not send it by
    // mistake.
    ASSERT_EQ(Occurrences(issue->Notes, note), 1);
    server.SetOffline(false);

    server.ClearRequests();
    ViewModels::IssueDetailsViewModel page(Screen(), records, issue);
    ASSERT_EQ(Await(page.SetAsync("Description", QString("Sent with its own notes only"))), EditOutcome::Saved);
    const auto puts = Requests("PUT", QString("api/issues/%1").arg(issue->Id));
    ASSERT_EQ(puts.size(), 1);
    // Compared with an empty list and not merely counted, so that a failure prints the fields
    // concerned.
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
    // Only the id is taken over; `note` stays an object of its own, as the one a form holds while
    // it finishes its work.
    note->Id = made->Id; // as the form takes it
    ASSERT_GE(note->Id, FirstTemporaryId);
    server.SetOffline(false);
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    // Announced only after the pass has exchanged the temporary id. The handler must recognise the
    // note as the one already created and not add it a second time.
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded, note);
    QCoreApplication::processEvents();

    // The object announced must itself have taken on the server's id, though it was still
    // temporary when the pass ran.
    EXPECT_LT(note->Id, FirstTemporaryId);
    // Collects the ids of all notes with this text. A double shows as two entries and a leftover
    // temporary id as the wrong one, both visible in the failure's output.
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
    // As the store has to open its files with the faults in place; the system is then taken from
    // the reopened project.
    Restart();
    const auto system = FirstSystem();
    const QString serial = system->SerialNumber;
    // Remembered although no test step sets it: undoing the lost save must not leave a changed
    // completion date behind either.
    const DateTime completed = system->DateCompleted.value_or(DateTime());
    ViewModels::SystemDetailsViewModel page(Screen(), records, system);
    server.SetOffline(true);
    FaultyFiles::FailWrite(1);
    // Both saves are started before either is awaited, so the second is under way when the first
    // fails and is undone. Awaiting the first here would take the overlap away.
    auto lost = page.SetAsync("SerialNumber", QString("Not kept"));
    auto kept = page.SetAsync("Location", QString("Kept"));
    EXPECT_EQ(Await(std::move(lost)), EditOutcome::Restored);
    EXPECT_EQ(Await(std::move(kept)), EditOutcome::Saved);
    FaultyFiles::Disarm();
    ASSERT_TRUE(FaultyFiles::Failed());

    // Undoing must touch the serial number alone. Putting back the whole record as it was before
    // the first save would also lose the new location.
    EXPECT_EQ(system->SerialNumber, serial);
    EXPECT_EQ(system->Location, "Kept");
    EXPECT_EQ(system->DateCompleted.value_or(DateTime()), completed);
    EXPECT_EQ(OnDevice(system->Id, "SystemName")["Location"], "Kept");
    EXPECT_EQ(OnDevice(system->Id, "SystemName")["SerialNumber"].toString(), serial);

    // The pass sends what the device holds, so this shows that the lost serial number was not
    // stored along with the location.
    server.SetOffline(false);
    EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    EXPECT_EQ(OnServer(system->Id, "SystemName")["Location"], "Kept");
    EXPECT_EQ(OnServer(system->Id, "SystemName")["SerialNumber"].toString(), serial);
}

TEST_F(OverlappingSavesTest, AFieldSaveNotKeptWhileAnotherOfItRunsPutsBackTheValueLastKept)
{
    // Offline, the device refuses the writes that would store the values a case names. The second save of the field
    // is made while the first still runs, once the first has taken its copy and asks for the server. Then a kept
    // save of another field writes the record whole, and the pass sends what the device holds.
    std::shared_ptr<Table> table; // one that uses formulas, of a task under a sub-system
    std::shared_ptr<SubSystem> subSystem;
    // Takes the first match; once `table` is set the condition is false for the tasks that follow.
    for (const auto& task : *records->Project()->Worklist)
        if (!table && task->Tables && !task->Tables->isEmpty() && task->Tables->first()->UseFormulas
            && records->FindSubSystem(task->SubSystemId)) {
            table = task->Tables->first();
            subSystem = records->FindSubSystem(task->SubSystemId);
        }
    ASSERT_TRUE(table);
    const auto system = records->FindSystem(subSystem->SystemModelId);
    ASSERT_TRUE(system);
    ViewModels::SystemDetailsViewModel systemPage(Screen(), records, system);
    ViewModels::SubSystemDetailsViewModel subSystemPage(Screen(), records, subSystem);
    ViewModels::TableViewModel tablePage(Screen(), table, true, true);
    ASSERT_FALSE(tablePage.Data().isEmpty());
    // Editable text cells of the first row. Two are needed: one whose writes are refused and one
    // for the kept save that follows.
    QList<ViewModels::TableCellViewModel*> cells;
    for (auto* each : tablePage.Data().first())
        if (each->CanEdit() && each->CellKind() == ViewModels::TableCellViewModel::Kind::Text)
            cells.append(each);
    ASSERT_GE(cells.size(), 2);

    // One field under test with the ways to save, show and find it, so that the same three cases
    // run on systems, sub-systems, tables and cells.
    struct Target
    {
        const char* Name;
        QString Table; ///< the device's, whose column of the field's name refuses the values
        int Id;
        QString Kind;
        QString Field;
        std::function<Async<EditOutcome>(QString)> Save;
        std::function<QString()> Shown;
        /// A kept save of another field that writes the record whole; none where the page has no other field.
        std::function<Async<EditOutcome>(QString)> SaveAnother;
    };
    // Holds the page by reference and the key by copy. The pages are declared before the targets
    // and so outlive them.
    const auto row = [](ViewModels::DetailsViewModel& page, const QString& key) {
        return [&page, key] { return ShownRows(*page.Rows()).value(key); };
    };
    const std::vector<Target> targets{
        {"a system's serial number", "Systems", system->Id, "SystemName", "SerialNumber",
         [&](QString value) { return systemPage.SetAsync("SerialNumber", value); }, row(systemPage, "SerialNumber"),
         [&](QString value) { return systemPage.SetAsync("Location", value); }},
        {"a sub-system's serial number", "SubSystems", subSystem->Id, "SubItemName", "SerialNumber",
         [&](QString value) { return subSystemPage.SetAsync("SerialNumber", value); },
         row(subSystemPage, "SerialNumber"), [&](QString value) { return subSystemPage.SetAsync("Location", value); }},
        {"a table's description", "Tables", table->Id, "TableDescription", "TableDescription",
         [&](QString value) { return tablePage.SetDescriptionAsync(value); }, [&] { return tablePage.Description(); },
         nullptr},
        {"a table cell that a formula reads", "TableCells", cells[0]->Cell()->Id, "CellText", "CellText",
         [&](QString value) { return tablePage.SetCellTextAsync(cells[0], value); },
         [&] { return cells[0]->CellText(); },
         [&](QString value) { return tablePage.SetCellTextAsync(cells[1], value); }},
    };
    // Indexes into `values` below, so the order has to stay: value shown before, first save,
    // second save.
    enum Shows { Original, First, Second };
    struct Case
    {
        const char* Name;
        bool RefuseFirst;
        bool RefuseSecond;
        EditOutcome FirstOutcome;
        EditOutcome SecondOutcome;
        Shows Expected;
    };
    // In the first case the second save begins while the first, later refused, value is on the
    // page. Undoing the second must go back beyond that to the value last kept, not to the one it
    // found.
    const Case cases[] = {
        {"neither kept", true, true, EditOutcome::Restored, EditOutcome::Restored, Original},
        {"the first kept, the second not", false, true, EditOutcome::Saved, EditOutcome::Restored, First},
        {"the first not kept, the second kept", true, false, EditOutcome::Restored, EditOutcome::Saved, Second},
    };
    int run = 0;
    for (const auto& target : targets) {
        for (const auto& each : cases) {
            SCOPED_TRACE(QString("%1, %2").arg(target.Name, each.Name).toStdString());
            // Gives each round values of its own: run 1 saves 11 and 12, run 2 saves 21 and 22. A
            // leftover of an earlier round can thus never look right.
            ++run;
            // Numbers, so that the cell's edits recalculate the formulas that read it.
            const QStringList values{target.Shown(), QString::number(10 * run + 1), QString::number(10 * run + 2)};
            // When the second case refuses 22 and keeps 21, 21 must stay. It is then the original
            // value of the third case, whose 32 is kept.
            QStringList refused;
            if (each.RefuseFirst)
                refused.append(values[First]);
            if (each.RefuseSecond)
                refused.append(values[Second]);
            server.SetOffline(true);
            RefuseWrites(target.Table, target.Field, refused);
            // Clears earlier connection checks, so the wait below is for the one the first save
            // makes.
            server.ClearRequests();
            auto first = target.Save(values[First]);
            // That request shows the first save has begun and has not merely been queued. Started
            // sooner, the second might run before the first had taken its copy.
            ASSERT_TRUE(WaitUntil([&] { return !Requests("GET", "CheckConnection").isEmpty(); }));
            auto second = target.Save(values[Second]);
            EXPECT_EQ(Await(std::move(first)), each.FirstOutcome);
            EXPECT_EQ(Await(std::move(second)), each.SecondOutcome);
            EXPECT_EQ(target.Shown(), values[each.Expected]);

            // Lifts the refusal before the next save and the pass, which both have to write to the
            // device.
            RefuseWrites(target.Table, target.Field, {});
            // This save writes the whole record, so a refused value still left in memory would
            // reach the device here and then the server. The table's description has no second
            // field and skips it.
            if (target.SaveAnother)
                EXPECT_EQ(Await(target.SaveAnother(QString::number(run))), EditOutcome::Saved);
            server.SetOffline(false);
            EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
            // Checked again after the pass, whose answers could put an outdated value back on the
            // page.
            EXPECT_EQ(target.Shown(), values[each.Expected]);
            EXPECT_EQ(OnServer(target.Id, target.Kind)[target.Field].toString(), values[each.Expected]);
            EXPECT_EQ(OnDevice(target.Id, target.Kind)[target.Field].toString(), values[each.Expected]);
            // Nothing may stay queued, not even for a value that was refused and put back.
            EXPECT_EQ(Waiting(), 0);
        }
    }
}

} // namespace
} // namespace Vontarel::Testing
