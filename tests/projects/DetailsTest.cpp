/*
 * Edits the fields of the system and sub-system details pages through their view models and checks
 * what becomes of each save. A test queues the editor's answer in `dialogs`, runs an edit and
 * compares its outcome, the row then shown and the body of the last PUT the server got. Further
 * tests make the server refuse, go offline or expire its tokens, or make the device's disk fail,
 * and check whether the value is kept, queued or put back. The order matters: answers and faults
 * must be in place before the edit that meets them.
 */
#include "../store/FaultyFiles.h"
#include "Client/ProjectsClient.h"
#include "Converters/DueDates.h"
#include "ProjectsFixture.h"
#include "ViewModels/Systems/SubSystemDetailsViewModel.h"
#include "ViewModels/Systems/SystemDetailsViewModel.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>

namespace Vontarel::Testing {
namespace {

using ViewModels::EditOutcome;

/// One edit: the row, what the user saves in its editor, what the row then shows and what the wire carries.
struct Edit
{
    QString Key;
    // Must hold the very type the row's editor reports, such as a QString, a double or a stored
    // date, since `std::any` does not convert.
    std::any Answer;
    QString Shown;
    // Differs from `Key` where the wire has another name: the row "AssignedTo" travels as
    // "AssignedToEmail".
    QString WireField;
    QJsonValue WireValue;
};

/// What the page's row `key` shows.
QString Shown(ViewModels::DetailsViewModel& details, const QString& key)
{
    const auto shown = ShownRows(*details.Rows());
    // A missing row would otherwise come back as an empty string and pass for a field that is
    // rightly empty.
    if (!shown.contains(key))
        ADD_FAILURE() << "No row " << key.toStdString();
    return shown.value(key);
}

class DetailsTest : public ProjectsTest
{
protected:
    // GoogleTest builds a new fixture for each test, so each starts from a freshly opened project.
    DetailsTest() { Open(); }

    // The body of the latest PUT whose route matches `part`, or an empty object if there was none.
    // A lookup in that empty object gives an undefined value, so a comparison with a real one
    // fails instead of crashing.
    QJsonObject LastBody(const QString& part) const
    {
        const auto puts = Requests("PUT", part);
        return puts.isEmpty() ? QJsonObject()
                              : QJsonDocument::fromJson(puts.last().toObject()["body"].toString().toUtf8()).object();
    }

    // Takes the edits in order on one page, so a later edit also meets the changes of the earlier
    // ones. Each is checked before the next, because LastBody sees only the latest PUT.
    void Run(ViewModels::DetailsViewModel& details, const QList<Edit>& edits, const QString& route)
    {
        // Watches the row model through all the edits and aborts the test program as soon as the
        // model breaks the rules of Qt's item models.
        const QAbstractItemModelTester tester(details.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (const auto& edit : edits) {
            SCOPED_TRACE(edit.Key.toStdString());
            // The answer is copied into the callback, which the editor runs only once EditAsync
            // has asked for it.
            dialogs.Answers.push_back([answer = edit.Answer](const std::any&) { return answer; });
            EXPECT_EQ(Await(details.EditAsync(edit.Key)), EditOutcome::Saved);
            EXPECT_EQ(Shown(details, edit.Key), edit.Shown);
            EXPECT_EQ(LastBody(route)[edit.WireField], edit.WireValue);
        }
        // A save that went well must not have raised a message, even where its outcome and row
        // look right.
        EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
    }

    // The rows both pages share. "Type" must stay at index 0 and "Status" at index 1, since the
    // caller fills in the wire name and number of the status by position.
    QList<Edit> CommonEdits(const QString& prefix, const QString& typeName, const QString& email)
    {
        // The day is stored by the project's time zone, the one the page shows it in, so that 10
        // March does not turn into a neighbouring day.
        const QTimeZone zone = Screen().ProjectZone();
        const auto due = Converters::StoredDay(QDate(2021, 3, 10), zone);
        return {
            {"Type", typeName, typeName, prefix + "Type", typeName},
            {"Status", QString("Complete"), "Complete", "", QJsonValue()},
            {"AssignedTo", email, email, "AssignedToEmail", email},
            {"DueBy", due, "Mar 10, 2021", "DueBy", QJsonValue(due.ToString())},
            {"Hours", -2.5, "-2.5", "Hours", -2.5},
            {"AreaServed", QString("Level 3"), "Level 3", "AreaServed", "Level 3"},
            {"Location", QString(""), "", "Location", ""},
            {"Association", QString("Chilled water"), "Chilled water", "Association", "Chilled water"},
            {"Manufacturer", QString("Acme"), "Acme", "Manufacturer", "Acme"},
            {"ModelNumber", QString("M-1"), "M-1", "ModelNumber", "M-1"},
            {"SerialNumber", QString("S-9"), "S-9", "SerialNumber", "S-9"},
        };
    }
};

TEST_F(DetailsTest, EveryFieldOfBothPagesGoesThroughItsEditorToTheWireAndBackToItsRow)
{
    const auto system = SystemWithSubSystems();
    const auto& project = *records->Project();
    // The edits below take the last type of each list, which needs at least one entry.
    ASSERT_FALSE(project.SystemTypes->isEmpty());
    ASSERT_FALSE(project.SubSystemTypes->isEmpty());
    const QString email = project.Users->last()->Email;

    ViewModels::SystemDetailsViewModel details(Screen(), records, system);
    auto edits = CommonEdits("System", project.SystemTypes->last()->SystemTypeName, email);
    // Index 1 is "Status" only until the prepend below: the list runs Type, Status, and after it
    // Name, Type, Status. The status therefore has to be filled in first.
    edits[1].WireField = "SystemStatus";
    edits[1].WireValue = 2;
    edits.prepend({"Name", QString("Pump 7"), "Pump 7", "SystemName", "Pump 7"});
    edits[1].WireField = "SystemType";
    Run(details, edits, QString("api/systems/%1").arg(system->Id));
    // The run has set the status to "Complete", which must also leave a name and a date of
    // completion on the page.
    EXPECT_FALSE(details.MarkedCompletedBy().isEmpty());
    EXPECT_FALSE(details.DateCompleted().isEmpty());
    // The last PUT is that of the serial number, yet it still carries the id of the type chosen
    // earlier: a save sends more than the field just edited, and the type's id has to follow its
    // name.
    EXPECT_EQ(LastBody(QString("api/systems/%1").arg(system->Id))["SystemTypeId"], project.SystemTypes->last()->Id);

    const auto subSystem = system->SubSystems->first();
    ViewModels::SubSystemDetailsViewModel subDetails(Screen(), records, subSystem);
    auto subEdits = CommonEdits("SubItem", project.SubSystemTypes->last()->SubSystemName, email);
    // Again before the prepends, which move "Status" from index 1 to index 3.
    subEdits[1].WireField = "SubItemStatus";
    subEdits[1].WireValue = 2;
    // The line break has to survive the editor, the JSON and the row unchanged.
    subEdits.prepend({"Description", QString("Left\nRight"), "Left\nRight", "SubItemDescription", "Left\nRight"});
    subEdits.prepend({"Name", QString(""), "", "SubItemName", ""});
    Run(subDetails, subEdits, QString("api/subsystems/%1").arg(subSystem->Id));
}

TEST_F(DetailsTest, DatesTheServerNeverSetShowAsNone)
{
    const auto system = SystemWithSubSystems();
    // A default DateTime stands for a date that was never set. The page has to show nothing for
    // it, not the date the default value would format to.
    system->DueBy = Models::DateTime();
    system->CreatedDate = Models::DateTime();
    ViewModels::SystemDetailsViewModel details(Screen(), records, system);
    EXPECT_EQ(Shown(details, "DueBy"), "");
    EXPECT_EQ(details.DateCreated(), "");
}

TEST_F(DetailsTest, ACustomPropertyIsSavedAsItsOwnRecord)
{
    // The loop does not stop at a match, so the last system of the worklist with custom properties
    // is taken.
    std::shared_ptr<Models::System> owner;
    for (const auto& task : *records->Project()->Worklist)
        if (auto system = records->FindSystem(task->SystemId);
            system && system->SystemProperties && !system->SystemProperties->isEmpty())
            owner = system;
    // The test depends on the demo data, so without a custom property it is skipped, not failed.
    if (!owner)
        GTEST_SKIP() << "The demo project has no custom property.";
    ViewModels::SystemDetailsViewModel details(Screen(), records, owner);
    const auto property = owner->SystemProperties->first();
    dialogs.Answer(QString("480 V"));
    EXPECT_EQ(Await(details.EditPropertyAsync(property->Id)), EditOutcome::Saved);
    // The editor is headed with the property's own name, since a custom property has no fixed
    // label.
    EXPECT_EQ(dialogs.Editors.last(), property->PropertyName);
    EXPECT_EQ(details.SystemProperties().first().toMap()["value"].toString(), "480 V");
    // The value goes to the property's own route under the property's id, not in a PUT of the
    // system.
    EXPECT_EQ(LastBody(QString("api/systems/UpdateProperty/%1").arg(property->Id))["PropertyValue"], "480 V");
}

TEST_F(DetailsTest, ASaveThatChangesNothingSendsNothing)
{
    const auto system = SystemWithSubSystems();
    ViewModels::SystemDetailsViewModel details(Screen(), records, system);
    // Forgets the earlier requests, so that the check for PUTs at the end covers only the three
    // saves below.
    server.ClearRequests();
    dialogs.Answer(system->SystemName);              // the same text
    dialogs.Answer(QString("no such user@example")); // nobody of the project
    EXPECT_EQ(Await(details.EditAsync("Name")), EditOutcome::Unchanged);
    // SetAsync is given the value directly. An address that belongs to nobody in the project
    // counts as no change, not as an error.
    EXPECT_EQ(Await(details.SetAsync("AssignedTo", QString("nobody@example"))), EditOutcome::Unchanged);
    EXPECT_EQ(Await(details.SetAsync("Hours", system->Hours)), EditOutcome::Unchanged);
    EXPECT_TRUE(Requests("PUT", "").isEmpty());
}

TEST_F(DetailsTest, ARefusedSavePutsTheValueBackAndLogsTheFieldsSentence)
{
    // A system that neither the server nor the store knows: nobody keeps its change.
    auto stranger = std::make_shared<Models::System>(*SystemWithSubSystems());
    // The id is changed on a copy, so the project's own system keeps its id and stays known.
    stranger->Id = 990401;
    ViewModels::SystemDetailsViewModel details(Screen(), records, stranger);
    // The logged sentence depends on the field: the name's says "System", the serial number's says
    // "Systems".
    const struct
    {
        QString key;
        QString logged;
    } cases[] = {
        {"Name", "There was an error updating the System. "},
        {"SerialNumber", "There was an error updating the Systems. "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.key.toStdString());
        // Read before the edit, because the row must return to exactly this text.
        const QString before = Shown(details, each.key);
        dialogs.Answer(QString("Not kept"));
        EXPECT_EQ(Await(details.EditAsync(each.key)), EditOutcome::Restored);
        EXPECT_EQ(Shown(details, each.key), before);
        EXPECT_TRUE(log.Contains(each.logged)) << log.Text().toStdString();
    }
    // One message for each of the two refused saves, with the same text both times.
    EXPECT_EQ(dialogs.Messages, QStringList(2, Resx::AppResources::ErrorChangeNotSaved()));
}

TEST_F(DetailsTest, AChangeThatTheDeviceCouldNotKeepIsPutBackAndLogged)
{
    // The disk fails the store's write of the change that the server could not take.
    FaultyFiles::Install();
    // The restart follows Install, so the store opens its database with the faulty file layer
    // already in place. The system is looked up only afterwards, from the reopened project.
    Restart();
    const auto system = SystemWithSubSystems();
    const QString before = system->SerialNumber;
    ViewModels::SystemDetailsViewModel details(Screen(), records, system);
    // Offline, the store is the only place left for the change, so a failed write there loses it.
    // The fault is armed last, or an earlier write could use it up.
    server.SetOffline(true);
    FaultyFiles::FailWrite(1);
    EXPECT_EQ(Await(details.SetAsync("SerialNumber", QString("Not kept"))), EditOutcome::Restored);
    FaultyFiles::Disarm();
    // Proves that the planned write failure really happened and that the value was not put back
    // for some other reason.
    EXPECT_TRUE(FaultyFiles::Failed());
    EXPECT_EQ(system->SerialNumber, before);
    EXPECT_TRUE(log.Contains("There was an error updating the Systems. Vontarel::Error: Update failed."))
        << log.Text().toStdString();
    EXPECT_EQ(dialogs.Messages, QStringList{Resx::AppResources::ErrorChangeNotSaved()});
}

TEST_F(DetailsTest, InEasternTimeADayPickedShowsAsThatDayAndSavingItAgainSendsNothing)
{
    // The zone is set on both the project's record and the context before the page is built, so
    // the two agree.
    records->Project()->ProjectTimeZone = "Eastern Standard Time";
    context->Project().SetProjectTimeZone("Eastern Standard Time");
    const auto system = SystemWithSubSystems();
    ViewModels::SystemDetailsViewModel details(Screen(), records, system);
    // On this day clocks in US Eastern time go forward, so it has only 23 hours there. A
    // conversion with the wrong offset could easily land on the day before.
    const auto picked = Converters::StoredDay(QDate(2024, 3, 10), Screen().ProjectZone());
    dialogs.Answer(picked);
    EXPECT_EQ(Await(details.EditAsync("DueBy")), EditOutcome::Saved);
    EXPECT_EQ(details.DueBy(), "Mar 10, 2024");

    server.ClearRequests();
    // The editor reports its opening moment when the user keeps the day it shows.
    dialogs.Answers.clear();
    // The moment the first save stored is handed back unchanged, so the page must find nothing to
    // save.
    dialogs.Answer(system->DueBy);
    EXPECT_EQ(Await(details.EditAsync("DueBy")), EditOutcome::Unchanged);
    EXPECT_TRUE(Requests("PUT", "").isEmpty());
}

TEST_F(DetailsTest, OfflineEditsOfTwoFieldsCountOnceAndOneSyncSendsBoth)
{
    const auto system = SystemWithSubSystems();
    // Kept as a number, since the system has to be looked up again after the restart.
    const int id = system->Id;
    {
        // The block ends the page's life before Restart reopens the records it works on.
        ViewModels::SystemDetailsViewModel details(Screen(), records, system);
        server.SetOffline(true);
        dialogs.Answer(QString("Offline name"));
        dialogs.Answer(QString("Roof"));
        EXPECT_EQ(Await(details.EditAsync("Name")), EditOutcome::Saved);
        EXPECT_EQ(Await(details.EditAsync("Location")), EditOutcome::Saved);
        // The count is of records, not fields: two edits of one system make one pending change.
        EXPECT_EQ(context->Store().GetPendingSyncCount(projectId), 1);
    }
    Restart();
    server.SetOffline(false);
    // Read after the restart, so both values must have come from the device's store and not from
    // memory.
    const auto stored = records->FindSystem(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SystemName, "Offline name");
    EXPECT_EQ(stored->Location, "Roof");

    server.ClearRequests();
    EXPECT_TRUE(Await(context->Facade().Projects().SyncChangesWithServerAsync()));
    const auto puts = Requests("PUT", QString("api/systems/%1").arg(id));
    // One PUT must carry both fields; the body checked below is that of this single request.
    ASSERT_EQ(puts.size(), 1);
    const auto body = QJsonDocument::fromJson(puts.first().toObject()["body"].toString().toUtf8()).object();
    EXPECT_EQ(body["SystemName"], "Offline name");
    EXPECT_EQ(body["Location"], "Roof");
    EXPECT_EQ(context->Store().GetPendingSyncCount(projectId), 0);
}

TEST_F(DetailsTest, NotAuthorisedKeepsTheQueuedChangeAndShowsOneNoticeAndOneLoginPage)
{
    const auto system = SystemWithSubSystems();
    ViewModels::SystemDetailsViewModel details(Screen(), records, system);
    server.ExpireTokens();
    dialogs.Answer(QString("Refused 1"));
    dialogs.Answer(QString("Refused 2"));
    // Queued, unlike Restored, keeps the new value on the page and in the store until it can be
    // sent.
    EXPECT_EQ(Await(details.EditAsync("Name")), EditOutcome::Queued);
    EXPECT_EQ(Await(details.EditAsync("Location")), EditOutcome::Queued);
    EXPECT_EQ(details.Name(), "Refused 1");
    EXPECT_EQ(details.Location(), "Refused 2");
    // Two refused saves, but one notice and one login page: the second must not repeat them.
    EXPECT_EQ(dialogs.Messages, QStringList{Resx::AppResources::LabelNotAuthorized()});
    EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
    EXPECT_EQ(offlinePrompt->Shown, 0) << "the device is not offline";
    EXPECT_EQ(context->Store().GetPendingSyncCount(projectId), 1);
}

TEST_F(DetailsTest, GuestRolesCannotEdit)
{
    for (const QString email : {"kim.tanaka@ardentcontrols.example", "priya.nair@kesslerelectric.example"}) {
        SCOPED_TRACE(email.toStdString());
        SignIn(email);
        // Built after SignIn, so the page sees the role of the user just signed in.
        ViewModels::SystemDetailsViewModel details(Screen(), records, SystemWithSubSystems());
        EXPECT_FALSE(details.CanEdit());
        // Lies ready so that an editor opened by mistake would get an answer and change the name,
        // which the outcome would show.
        dialogs.Answer(QString("Guest name"));
        EXPECT_EQ(Await(details.EditAsync("Name")), EditOutcome::Unchanged);
        EXPECT_TRUE(dialogs.Editors.isEmpty());
        // The answer was never asked for and would otherwise be left for the next user's round.
        dialogs.Answers.clear();
    }
}

} // namespace
} // namespace Vontarel::Testing
