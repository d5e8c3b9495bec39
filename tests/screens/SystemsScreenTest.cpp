#include "App/INavigator.h"
#include "Client/ProjectsClient.h"
#include "Controls/Popups/PopupStack.h"
#include "Converters/DueDates.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ScreensFixture.h"
#include "Views/Shell/PageStack.h"
#include "Views/Shell/WindowScreen.h"

#include <QJsonDocument>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

const QString Chiller = QStringLiteral("CH-1 Chiller");

enum class Editor { Text, Number, Pick, Day };

/// One field edit: the row, how the user answers in its editor, and what the wire and the row then carry. A pick
/// without an answer takes the editor's last choice; a day is the 10th of the month the editor shows.
struct FieldCase
{
    QString Key;
    Editor Kind;
    QString Answer;
    QString WireField;
    QJsonValue Wire = {};
    QString Shown = {};
};

class SystemsScreen : public ScreensTest
{
protected:
    void OpenProject(const QString& email, const QString& project)
    {
        Start();
        SignIn(email);
        app->OpenProject(project);
    }

    /// The shown item whose name is `name`: a details row by its field's key, say.
    QQuickItem* Named(const QString& name)
    {
        const auto found = Ui().FindAll([&](QQuickItem& item) { return item.objectName() == name; });
        return found.isEmpty() ? nullptr : found.first();
    }
    QQuickItem& GetNamed(const QString& name)
    {
        QQuickItem* found = nullptr;
        if (!Ui().WaitUntil([&] { return (found = Named(name)) != nullptr; }))
            throw Error("Nothing named " + name + " shows.");
        return *found;
    }

    /// The view model of the details page on show.
    QObject& DetailsModel()
    {
        const auto pages = Ui().FindAll(
            [](QQuickItem& item) { return item.inherits("Vontarel::Views::Systems::RecordDetailsPage"); });
        if (pages.size() != 1)
            throw Error("No details page shows.");
        auto* model = pages.first()->property("viewModel").value<QObject*>();
        if (!model)
            throw Error("The details page has no view model.");
        return *model;
    }

    /// Waits until the editor is on screen, faded in, and gives it.
    Controls::PopupPage& OpenEditor()
    {
        auto& popups = app->Shell().Popups();
        if (!Ui().WaitUntil(
                [&] { return popups.Top() && popups.Top()->CurrentState() == Controls::PopupPage::State::Open; }))
            throw Error("No editor opens.");
        return *popups.Top();
    }

    void Search(const QString& text)
    {
        auto& bar = Ui().Get(AppResources::PlaceholderFilterSystems());
        Ui().Tap(bar);
        Ui().Press(Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            Ui().Press(Qt::Key_Backspace);
        else
            Ui().Type(text);
    }

    /// The names of the tree's rows on show, top to bottom.
    QStringList TreeRows()
    {
        auto rows = Ui().FindAll([](QQuickItem& item) { return item.objectName() == "TreeRow"; });
        std::sort(rows.begin(), rows.end(), [](QQuickItem* above, QQuickItem* below) {
            return above->mapToScene({}).y() < below->mapToScene({}).y();
        });
        QStringList names;
        for (auto* row : rows)
            names.append(UiDriver::AccessibleName(*row));
        return names;
    }

    /// Opens a node's page from the tree through the search, as a user who knows its name would.
    void OpenFromTree(const QString& name, const QString& search)
    {
        Search(search);
        app->Tap(name);
        Ui().Get(AppResources::TitleOverview());
        if (!Ui().WaitUntil([&] { return !Ui().FindAll(name).isEmpty() && Named("Name"); }))
            throw Error("The page of " + name + " does not open.");
    }

    /// Waits for the store's notice that the device is offline, answers it and waits until it has gone.
    void AnswerOfflineNotice(const QString& button)
    {
        if (!Ui().WaitUntil([&] { return app->Shows(AppResources::ErrorAddingToServer()); }))
            throw Error("The store does not say that the device is offline.");
        const QPointer<Controls::PopupPage> notice(app->Shell().Popups().Top());
        Ui().Tap(Ui().Get(button, notice));
        if (!Ui().WaitUntil(
                [&] { return notice.isNull() || notice->CurrentState() == Controls::PopupPage::State::Closed; }))
            throw Error("The store's notice does not close.");
    }

    /// The title of the navigation bar on show.
    QString Header()
    {
        const auto bars
            = Ui().FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Shell::NavigationBar"); });
        return bars.size() == 1 ? bars.first()->property("navBarTitle").toString() : QString();
    }

    void Back()
    {
        app->Tap(AppResources::ButtonBack());
        Ui().Get(AppResources::PlaceholderFilterSystems());
    }

    /// Answers one field's editor as the case says and saves; fills in what a pick or a day chose.
    void Answer(FieldCase& edit, const QTimeZone& zone)
    {
        Ui().Tap(GetNamed(edit.Key));
        auto& editor = OpenEditor();
        switch (edit.Kind) {
        case Editor::Text:
        case Editor::Number:
            Ui().Press(Qt::Key_A, Qt::ControlModifier);
            if (edit.Answer.isEmpty())
                Ui().Press(Qt::Key_Backspace);
            else
                Ui().Type(edit.Answer);
            break;
        case Editor::Pick: {
            const QStringList items = editor.property("items").toStringList();
            ASSERT_FALSE(items.isEmpty());
            if (edit.Answer.isEmpty()) {
                edit.Answer = items.last();
                edit.Wire = edit.Answer;
            }
            if (edit.Shown.isEmpty())
                edit.Shown = edit.Answer;
            Ui().Tap(Ui().Get(editor.property("fieldName").toString(), &editor));
            Ui().Tap(Ui().Get(edit.Answer));
            break;
        }
        case Editor::Day: {
            auto* calendar = editor.property("calendar").value<QObject*>();
            ASSERT_TRUE(calendar);
            const QDate day(calendar->property("year").toInt(), calendar->property("month").toInt() + 1, 10);
            edit.Shown = QLocale(QLocale::English).toString(day, AppResources::FormatDate());
            edit.Wire = Converters::StoredDay(day, zone).ToString();
            Ui().Tap(Ui().Get(edit.Shown, &editor));
            break;
        }
        }
        if (edit.Shown.isEmpty())
            edit.Shown = edit.Answer;
        Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    }

    /// The bodies of the PUTs whose path holds `part`, oldest first.
    QList<QJsonObject> Puts(const QString& part) const
    {
        QList<QJsonObject> bodies;
        for (const auto& request : server.Requests()) {
            const auto object = request.toObject();
            if (object["method"] == "PUT" && object["path"].toString().contains(part))
                bodies.append(QJsonDocument::fromJson(object["body"].toString().toUtf8()).object());
        }
        return bodies;
    }

    /// Runs every case on the page on show: each edit reaches the wire in one PUT and shows in its row.
    void Run(QList<FieldCase> edits, const QString& route, const QTimeZone& zone)
    {
        for (auto& edit : edits) {
            SCOPED_TRACE(edit.Key.toStdString());
            server.ClearRequests();
            // The page shows the record once as the edit is written and once more when the save has ended.
            QSignalSpy shown(&DetailsModel(), SIGNAL(rightsChanged()));
            Answer(edit, zone);
            ASSERT_TRUE(Ui().WaitUntil([&] { return shown.size() >= 2; }));
            const auto bodies = Puts(route);
            EXPECT_EQ(bodies.size(), 1);
            EXPECT_EQ(bodies.last()[edit.WireField], edit.Wire);
            EXPECT_TRUE(Ui().WaitUntil([&] { return GetNamed(edit.Key).property("value").toString() == edit.Shown; }))
                << GetNamed(edit.Key).property("value").toString().toStdString() << " instead of "
                << edit.Shown.toStdString();
            EXPECT_TRUE(app->Shell().Popups().IsEmpty());
        }
    }

    /// What both pages share, from the type down; the name and what only one page has come on top.
    static QList<FieldCase> CommonCases(const QString& prefix)
    {
        return {
            {"Type", Editor::Pick, "", prefix + "Type"},
            {"Status", Editor::Pick, "Complete", prefix + "Status", 2},
            {"AssignedTo", Editor::Pick, "", "AssignedToEmail"},
            {"DueBy", Editor::Day, "", "DueBy"},
            {"Hours", Editor::Number, "-2.5", "Hours", -2.5},
            {"AreaServed", Editor::Text, "Level 3", "AreaServed", "Level 3"},
            {"Location", Editor::Text, "Plant room B", "Location", "Plant room B"},
            {"Association", Editor::Text, "Chilled water", "Association", "Chilled water"},
            {"Manufacturer", Editor::Text, "Acme", "Manufacturer", "Acme"},
            {"ModelNumber", Editor::Text, "M-1", "ModelNumber", "M-1"},
            {"SerialNumber", Editor::Text, "S-9", "SerialNumber", "S-9"},
        };
    }

    /// The zone the app shows and stores due dates in now.
    static QTimeZone Zone() { return Views::Shell::Screen().ProjectZone(); }
};

TEST_F(SystemsScreen, TheTreeFiltersTogglesAndOpensASystemWhoseRenameFollowsInTheHeaderAndTheTree)
{
    OpenHospital("alex.morgan@northbridge.example");
    const QStringList full{"Basement Plant Room",        "Chilled Water", "Heating",
                           "MCC-1 Motor Control Centre", "Roof Plant",    "Air Handling"};
    ASSERT_TRUE(Ui().WaitUntil([&] { return TreeRows() == full; })) << TreeRows().join(", ").toStdString();
    Ui().Screenshot("systems-tree");

    // A group opens under its own row and closes again.
    app->Tap("Chilled Water");
    ASSERT_TRUE(Ui().WaitUntil([&] { return TreeRows().size() == full.size() + 3; }))
        << TreeRows().join(", ").toStdString();
    EXPECT_EQ(TreeRows().mid(2, 3), (QStringList{"CH-1 Chiller", "CH-2 Chiller", "CHWP-1 Chilled Water Pump"}));
    app->Tap("Chilled Water");
    EXPECT_TRUE(Ui().WaitUntil([&] { return TreeRows() == full; }));

    // No top-level group matches: every match below them stands open at the top, whatever the case.
    Search("CHILLER");
    const QStringList chillers{"CH-1 Chiller", "Compressor A", "Evaporator", "CH-2 Chiller", "Compressor A"};
    EXPECT_TRUE(Ui().WaitUntil([&] { return TreeRows() == chillers; })) << TreeRows().join(", ").toStdString();
    Ui().Screenshot("systems-tree-search");
    Search("");
    EXPECT_TRUE(Ui().WaitUntil([&] { return TreeRows() == full; }));

    OpenFromTree(Chiller, "ch-1");
    EXPECT_EQ(Header(), Chiller);
    const auto tabs = Ui().FindAll([](QQuickItem& item) { return item.inherits("QQuickTabButton"); });
    QStringList titles;
    for (auto* tab : tabs)
        titles.append(UiDriver::AccessibleName(*tab));
    EXPECT_EQ(titles,
              (QStringList{AppResources::TitleOverview(), AppResources::TitleWork(), AppResources::TitleIssues()}));
    Ui().Screenshot("system-details");

    FieldCase rename{"Name", Editor::Text, "CH-1 Chiller (north)", "SystemName"};
    Answer(rename, Zone());
    EXPECT_TRUE(Ui().WaitUntil([&] { return Header() == "CH-1 Chiller (north)"; })) << Header().toStdString();
    Back();
    Search("");
    app->Tap("Chilled Water");
    EXPECT_TRUE(Ui().WaitUntil([&] { return TreeRows().mid(2, 1) == QStringList{"CH-1 Chiller (north)"}; }))
        << TreeRows().join(", ").toStdString();
}

TEST_F(SystemsScreen, TheFiltersClearButtonBringsBackTheTreeWithTheBranchesTheUserOpened)
{
    OpenHospital("alex.morgan@northbridge.example");
    app->Tap("Chilled Water");
    ASSERT_TRUE(Ui().WaitUntil([&] { return TreeRows().contains(Chiller); })) << TreeRows().join(", ").toStdString();
    const QStringList opened = TreeRows();
    EXPECT_FALSE(Ui().Find(AppResources::ButtonClearSearch()));

    Search("CHILLER");
    ASSERT_TRUE(Ui().WaitUntil([&] { return TreeRows().value(0) == Chiller; })) << TreeRows().join(", ").toStdString();
    auto& clear = Ui().Get(AppResources::ButtonClearSearch());
    Ui().Screenshot("systems-tree-search-clear");
    Ui().Tap(clear);
    EXPECT_TRUE(Ui().WaitUntil([&] { return TreeRows() == opened; })) << TreeRows().join(", ").toStdString();
    EXPECT_TRUE(Ui().Get(AppResources::PlaceholderFilterSystems()).property("text").toString().isEmpty());
    EXPECT_FALSE(Ui().Find(AppResources::ButtonClearSearch()));
}

TEST_F(SystemsScreen, EveryEditableFieldOfBothPagesAndACustomPropertyGoesThroughItsDialogToTheWireAndItsRow)
{
    OpenHospital("alex.morgan@northbridge.example");
    OpenFromTree(Chiller, "ch-1");
    auto cases = CommonCases("System");
    // An empty text is a value of its own, sent as it is.
    cases[6] = {"Location", Editor::Text, "", "Location", ""};
    cases.prepend({"Name", Editor::Text, "CH-1 Chiller Mk 2", "SystemName", "CH-1 Chiller Mk 2"});
    Run(cases, "api/systems/", Zone());
    // Completing the system stamps who completed it, and the read-only rows show that at once.
    EXPECT_FALSE(GetNamed("MarkedCompletedBy").property("value").toString().isEmpty());
    EXPECT_FALSE(GetNamed("DateCompleted").property("value").toString().isEmpty());

    QQuickItem* refrigerant = nullptr;
    for (auto* row : Ui().FindAll([](QQuickItem& item) { return item.objectName().startsWith("SystemProperty"); }))
        if (row->property("caption").toString() == "Refrigerant")
            refrigerant = row;
    ASSERT_TRUE(refrigerant);
    Run({{refrigerant->objectName(), Editor::Text, "R-1234ze", "PropertyValue", "R-1234ze"}}, "UpdateProperty", Zone());
    Ui().Screenshot("system-details-edited");

    Back();
    OpenFromTree("Evaporator", "evapor");
    auto subCases = CommonCases("SubItem");
    subCases.prepend({"Description", Editor::Text, "Flooded, one pass", "SubItemDescription", "Flooded, one pass"});
    subCases.prepend({"Name", Editor::Text, "", "SubItemName", ""});
    Run(subCases, "api/subsystems/", Zone());
    Ui().Screenshot("subsystem-details-edited");
}

// The hours of a system and of a sub-system, typed in the decimal mark of the desktop's language.
TEST_F(SystemsScreen, InTheUsersLanguageHoursTypedWithItsDecimalMarkAreSavedAsThatNumber)
{
    OpenHospital("alex.morgan@northbridge.example");
    OpenFromTree(Chiller, "ch-1");
    ExpectHoursEditedInTheUsersDecimalMark("api/systems/", "Systems", "SystemName = '" + Chiller + "'");
    Back();
    OpenFromTree("Evaporator", "evapor");
    ExpectHoursEditedInTheUsersDecimalMark("api/subsystems/", "SubSystems", "SubItemName = 'Evaporator'");
}

// The hours dialog over a system keeps the keyboard: however often Tab and Shift+Tab are pressed, nothing on the
// system page beneath takes the focus or a key, Escape and Back cancel the dialog and leave the page as it was,
// and the hours typed reach the wire once Return saves them.
TEST_F(SystemsScreen, UnderTheHoursDialogNoKeyReachesThePageAndTheTypedHoursAreSaved)
{
    OpenHospital("alex.morgan@northbridge.example");
    OpenFromTree(Chiller, "ch-1");
    const QString hours = GetNamed("Hours").property("value").toString();
    server.ClearRequests();
    const auto typeAndTabRound = [&](Controls::PopupPage& editor) {
        Ui().Press(Qt::Key_A, Qt::ControlModifier);
        Ui().Type("20");
        EXPECT_EQ(Ui().TabRound(editor).Outside, QStringList());
    };
    for (const auto close : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::AltModifier, Qt::Key_Left)}) {
        SCOPED_TRACE(close.toCombined());
        Ui().Tap(GetNamed("Hours"));
        const QPointer<Controls::PopupPage> editor(&OpenEditor());
        typeAndTabRound(*editor);
        Ui().Press(close.key(), close.keyboardModifiers());
        ASSERT_TRUE(Ui().WaitUntil([&] { return editor.isNull(); }));
        Ui().Settle();
        ASSERT_TRUE(Named("Hours")) << "the system page has gone";
        EXPECT_EQ(GetNamed("Hours").property("value").toString(), hours);
    }
    EXPECT_TRUE(Puts("api/systems/").isEmpty());

    Ui().Tap(GetNamed("Hours"));
    const QPointer<Controls::PopupPage> editor(&OpenEditor());
    typeAndTabRound(*editor);
    for (int tab = 0; tab < 6 && !Ui().Window().activeFocusItem()->inherits("QQuickTextInput"); ++tab)
        Ui().Press(Qt::Key_Tab);
    Ui().Press(Qt::Key_Return);
    ASSERT_TRUE(Ui().WaitUntil([&] { return !Puts("api/systems/").isEmpty(); }));
    EXPECT_EQ(Puts("api/systems/").last()["Hours"], 20);
    EXPECT_TRUE(Ui().WaitUntil([&] { return GetNamed("Hours").property("value").toString() == "20"; }));

    // Opened from the keyboard, the editor gives the keyboard back to its row, framed, so that Space shows where
    // it lands.
    QQuickItem& row = GetNamed("Hours");
    for (int tab = 0; tab < 40 && Ui().Window().activeFocusItem() != &row; ++tab)
        Ui().Press(Qt::Key_Tab);
    ASSERT_EQ(Ui().Window().activeFocusItem(), &row);
    Ui().Press(Qt::Key_Space);
    const QPointer<Controls::PopupPage> again(&OpenEditor());
    Ui().Press(Qt::Key_Escape);
    ASSERT_TRUE(Ui().WaitUntil([&] { return again.isNull(); }));
    EXPECT_EQ(Ui().Window().activeFocusItem(), &row);
    EXPECT_TRUE(row.property("visualFocus").toBool());
}

// Should the page go from under its editor some other way, as when a sync or the end of a session opens another,
// the hours typed are not lost without a word: Save tells the user that nothing was saved.
TEST_F(SystemsScreen, HoursSavedAfterTheirPageHasGoneAreToldNotSaved)
{
    OpenHospital("alex.morgan@northbridge.example");
    OpenFromTree(Chiller, "ch-1");
    server.ClearRequests();
    Ui().Tap(GetNamed("Hours"));
    const QPointer<Controls::PopupPage> editor(&OpenEditor());
    Ui().Press(Qt::Key_A, Qt::ControlModifier);
    Ui().Type("20");
    app->Shell().Navigator().Reset(App::Pages::ProjectList);
    ASSERT_TRUE(Ui().WaitUntil([&] { return !Named("Hours"); }));
    // The list opened in its place loads under a busy dialog of its own.
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().Top() == editor; }));
    Ui().Press(Qt::Key_Return);
    ASSERT_TRUE(Ui().WaitUntil([&] { return editor.isNull(); }));
    EXPECT_TRUE(Ui().WaitUntil([&] { return app->Shows(AppResources::ErrorChangeNotSaved()); }));
    EXPECT_TRUE(Puts("api/systems/").isEmpty());

    // The row that opened the editor has gone with its page: the keyboard goes to the page shown now.
    Ui().Press(Qt::Key_Return);
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
    const QQuickItem* focused = Ui().Window().activeFocusItem();
    const auto* shown = dynamic_cast<Views::Shell::PageStack&>(Views::Shell::Navigator()).Pages().last();
    EXPECT_TRUE(focused && (focused == shown || shown->isAncestorOf(focused)))
        << (focused ? focused->metaObject()->className() : "nothing");
}

TEST_F(SystemsScreen, AGuestHasNoSystemsTab)
{
    OpenHospital("kim.tanaka@ardentcontrols.example");
    Ui().Settle();
    EXPECT_TRUE(Ui().FindAll(AppResources::TitleSystems()).isEmpty());
    EXPECT_TRUE(Ui().FindAll(AppResources::PlaceholderFilterSystems()).isEmpty());
}

TEST_F(SystemsScreen, APrivilegedGuestBrowsesTheTreeAndCannotEdit)
{
    OpenHospital("priya.nair@kesslerelectric.example");
    OpenFromTree(Chiller, "ch-1");
    server.ClearRequests();
    for (const QString key : {"Name", "Type", "DueBy", "SerialNumber"}) {
        SCOPED_TRACE(key.toStdString());
        auto& row = GetNamed(key);
        EXPECT_FALSE(row.property("editable").toBool());
        Ui().Tap(row);
        Ui().Settle();
        EXPECT_TRUE(app->Shell().Popups().IsEmpty());
    }
    Ui().Screenshot("system-details-privileged-guest");
    EXPECT_TRUE(Puts("").isEmpty());
}

TEST_F(SystemsScreen, InEasternTimeADayPickedAsTheTenthOfMarchShowsSoAndSavingItAgainSendsNothing)
{
    // The data centre lies in Virginia: its project's zone is "Eastern Standard Time".
    OpenProject("dana.reyes@castlegate.example", QStringLiteral("Castlegate Data Centre \u2013 CRAC Replacement"));
    ASSERT_EQ(app->Context().Project().ProjectTimeZone(), "Eastern Standard Time");
    OpenFromTree("CRAC-1", "crac");

    Ui().Tap(GetNamed("DueBy"));
    auto& editor = OpenEditor();
    auto* calendar = editor.property("calendar").value<QObject*>();
    ASSERT_TRUE(calendar);
    while (calendar->property("month").toInt() != 2)
        Ui().Tap(Ui().Get(AppResources::ButtonNextMonth(), &editor));
    const QDate day(calendar->property("year").toInt(), 3, 10);
    const QString shown = QLocale(QLocale::English).toString(day, AppResources::FormatDate());
    server.ClearRequests();
    Ui().Tap(Ui().Get(shown, &editor));
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    ASSERT_TRUE(Ui().WaitUntil([&] { return !Puts("api/systems/").isEmpty(); }));
    EXPECT_EQ(Puts("api/systems/").last()["DueBy"], Converters::StoredDay(day, Zone()).ToString());
    EXPECT_TRUE(Ui().WaitUntil([&] { return GetNamed("DueBy").property("value").toString() == shown; }));

    // Opened again, the editor stands on that day; saving it as it is sends nothing.
    server.ClearRequests();
    Ui().Tap(GetNamed("DueBy"));
    auto& again = OpenEditor();
    auto* reopened = again.property("calendar").value<QObject*>();
    EXPECT_EQ(reopened->property("selectedDay").toInt(), 10);
    EXPECT_EQ(reopened->property("selectedMonth").toInt(), 2);
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &again));
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
    Ui().Settle();
    EXPECT_TRUE(Puts("api/systems/").isEmpty());
    EXPECT_EQ(GetNamed("DueBy").property("value").toString(), shown);
}

TEST_F(SystemsScreen, TwoFieldsEditedOfflineWaitAsOneChangeShowAfterARestartAndGoInOnePut)
{
    OpenHospital("alex.morgan@northbridge.example");
    OpenFromTree(Chiller, "ch-1");
    server.SetOffline(true);
    FieldCase location{"Location", Editor::Text, "Roof plant", "Location"};
    FieldCase maker{"Manufacturer", Editor::Text, "Trane", "Manufacturer"};
    // The page announces the system once each save has ended, kept on the device here.
    QObject listener;
    int saved = 0;
    app->Context().Hub().Subscribe<Messaging::EntityUpdatedMessage, std::shared_ptr<Models::System>>(
        &listener, Messaging::MessageIds::SystemUpdated, [&](const std::shared_ptr<Models::System>&) { ++saved; });
    // The first change kept on the device brings the store's notice that the device is offline.
    Answer(location, Zone());
    AnswerOfflineNotice(AppResources::ButtonNo());
    ASSERT_TRUE(Ui().WaitUntil([&] { return saved == 1; }));
    Answer(maker, Zone());
    ASSERT_TRUE(Ui().WaitUntil([&] { return saved == 2; }));
    EXPECT_EQ(GetNamed("Location").property("value").toString(), "Roof plant");
    EXPECT_EQ(GetNamed("Manufacturer").property("value").toString(), "Trane");
    const QString badge = "1 " + AppResources::LabelUnsyncedChange();
    Ui().Get(badge);

    Restart();
    server.SetOffline(false);
    app->WaitForProjectList();
    app->Tap(Hospital);
    Ui().Get(AppResources::PlaceholderFilterSystems());
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
    OpenFromTree(Chiller, "ch-1");
    EXPECT_EQ(GetNamed("Location").property("value").toString(), "Roof plant");
    EXPECT_EQ(GetNamed("Manufacturer").property("value").toString(), "Trane");

    // Back on the list, which holds only the project whose change waits, its row's button sends it.
    Back();
    app->Tap(AppResources::ButtonBack());
    app->WaitForProjectList();
    EXPECT_TRUE(Ui().FindAll(QStringLiteral("Harbour Point Office Fit-Out, Levels 3\u20135")).isEmpty());
    server.ClearRequests();
    Ui().Tap(Ui().Get(badge, &Ui().Get(Hospital)));
    app->Dismiss(AppResources::LabelAllChangesSynced());
    const auto puts = Puts("api/systems/");
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(puts.first()["Location"], "Roof plant");
    EXPECT_EQ(puts.first()["Manufacturer"], "Trane");
    // Closing the message loads the server's list, now that nothing waits.
    Ui().Get(QStringLiteral("Harbour Point Office Fit-Out, Levels 3\u20135"));
    EXPECT_TRUE(Ui().FindAll(badge).isEmpty());
}

TEST_F(SystemsScreen, TheTreeAndTheDetailsFitALargeAndASmallPortraitWindow)
{
    OpenHospital("alex.morgan@northbridge.example");
    for (const QSize size : {QSize(1280, 800), QSize(600, 960)}) {
        Ui().Resize(size);
        const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
        Ui().Screenshot("systems-tree" + suffix);
        OpenFromTree(Chiller, "ch-1");
        Ui().Screenshot("system-details" + suffix);
        Back();
        OpenFromTree("Evaporator", "evapor");
        Ui().Screenshot("subsystem-details" + suffix);
        Back();
        Search("");
    }
}

// Turkish lower-cases "I" to a dotless "ı": neither a capital typed for a small letter nor the other way round may
// hide a name.
TEST_F(SystemsScreen, InTheUsersLanguageTheTreeFindsANameWhateverTheCaseOfItsLetters)
{
    OpenHospital();
    // Renamed as a user renames it, so that a name starts with a capital I.
    OpenFromTree("Supply Fan", "supply fan");
    FieldCase rename{"Name", Editor::Text, "Inlet Fan", "SubItemName"};
    Answer(rename, Zone());
    ASSERT_TRUE(Ui().WaitUntil([&] { return GetNamed("Name").property("value").toString() == "Inlet Fan"; }));
    Back();

    const QStringList chillers{"CH-1 Chiller", "Compressor A", "Evaporator", "CH-2 Chiller", "Compressor A"};
    ExpectSearches(AppResources::PlaceholderFilterSystems(), [&] { return TreeRows(); },
                   {{"inlet", {"Inlet Fan"}}, {"INLET", {"Inlet Fan"}}, {"chiller", chillers}, {"CHILLER", chillers}});
}

} // namespace
} // namespace Vontarel::Testing
