/*
 * Drives the issue lists through the real window, by taps, keys and tab changes, and compares the
 * identifiers of the rows on screen with those picked straight from the project's records. A test
 * opens the hospital project, goes to a page's issues tab, computes the expected identifiers with
 * IssuesWhere and then waits until Rows() agrees. The window catches up with input in its own
 * time, so most comparisons of rows poll through WaitUntil.
 */
#include "Client/IssuesClient.h"
#include "Controls/Popups/PopupStack.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ScreensFixture.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"
#include "Views/Shell/PageStack.h"

namespace Vontarel::Testing {
namespace {

/// The issue lists in the real window, on the hospital's demo project.
class IssueListScreens : public ScreensTest
{
protected:
    /// The issue rows on show, top to bottom, by identifier.
    QStringList Rows() { return ShownRows("IssueRow"); }

    /// The identifiers of the hospital's issues that pass the test, in the records' order.
    QStringList IssuesWhere(const std::function<bool(const Models::Issue&)>& test)
    {
        return IssuesWhere(*Records(), test);
    }
    // Takes the records as an argument, for a test that already holds them. Both the project and
    // its issue list are dereferenced unchecked, so the project must be loaded with its issues.
    static QStringList IssuesWhere(const ViewModels::ProjectRecords& records,
                                   const std::function<bool(const Models::Issue&)>& test)
    {
        QStringList found;
        for (const auto& issue : *records.Project()->Issues)
            if (test(*issue))
                found.append(issue->IssueIdentifier);
        return found;
    }

    // Selects the field's whole text first, so that typing replaces the last search instead of
    // adding to it. For an empty text there is nothing to type and the selection would stay as it
    // is, hence the Backspace.
    void Search(const QString& text)
    {
        Ui().Tap(Ui().Get(AppResources::PlaceholderFilterIssues()));
        Ui().Press(Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            Ui().Press(Qt::Key_Backspace);
        else
            Ui().Type(text);
    }

    // The type is the full class name with its namespaces, as inherits() compares it with the
    // names in the meta-objects; a page derived from that class passes too. The cast to a
    // reference throws if the navigator is not a PageStack.
    static bool TopPageIs(const char* type)
    {
        const auto pages = dynamic_cast<Views::Shell::PageStack&>(Views::Shell::Navigator()).Pages();
        return !pages.isEmpty() && pages.last()->inherits(type);
    }
};

TEST_F(IssueListScreens, TheProjectsIssuesTabListsEveryIssueAndFiltersAsOneTypes)
{
    OpenHospital();
    ChooseTab(AppResources::TitleIssues());
    const QStringList all = IssuesWhere([](const Models::Issue&) { return true; });
    ASSERT_TRUE(Ui().WaitUntil([&] { return !Rows().isEmpty(); }));
    // The window may show fewer rows than the project has issues, so the rows are held against as
    // many identifiers from the start of the list.
    EXPECT_EQ(Rows(), all.mid(0, Rows().size()));
    Ui().Get(AppResources::ButtonAddIssue());
    Ui().Screenshot("issue-list-project");
    Ui().Resize({800, 600});
    Ui().Settle();
    Ui().Screenshot("issue-list-project-800");
    Ui().Resize({1280, 800});

    // Every open issue, and nothing else: no other text of the hospital's issues holds "open".
    Search("OPEN");
    const QStringList open
        = IssuesWhere([](const Models::Issue& issue) { return issue.IssueOwnerStatus == IssueStatusEnum::Open; });
    // With no open issue, a filter that hides everything would pass the next check.
    ASSERT_FALSE(open.isEmpty());
    // Here the whole list is compared, so all open issues must fit on show at once.
    EXPECT_TRUE(Ui().WaitUntil([&] { return Rows() == open; })) << Rows().join(", ").toStdString();
    Ui().Screenshot("issue-list-search");
    ExpectSound(Ui(), "issue list, filtered");
    EXPECT_TRUE(device.Log().contains("User filtered to OPEN on Project "));

    Search("");
    // The second condition matters: with no rows yet, mid(0, 0) is empty too and the first would
    // hold at once.
    EXPECT_TRUE(Ui().WaitUntil([&] { return Rows() == all.mid(0, Rows().size()) && !Rows().isEmpty(); }));
}

TEST_F(IssueListScreens, ATappedRowOpensTheIssuesTabs)
{
    OpenHospital();
    ChooseTab(AppResources::TitleIssues());
    Search("oil stain");
    const QStringList leak
        = IssuesWhere([](const Models::Issue& issue) { return issue.IssueDescription.startsWith("Oil stain"); });
    // One match makes the row to tap unambiguous, and makes sure that the search for its
    // identifier below finds an issue.
    ASSERT_EQ(leak.size(), 1);
    ASSERT_TRUE(Ui().WaitUntil([&] { return Rows() == leak; })) << Rows().join(", ").toStdString();
    const auto records = Records();
    const auto issue = std::find_if(records->Project()->Issues->begin(), records->Project()->Issues->end(),
                                    [&](const auto& each) { return each->IssueIdentifier == leak.first(); });
    app->Tap(leak.first());
    EXPECT_TRUE(Ui().WaitUntil([&] { return TopPageIs("Vontarel::Views::Issues::IssueTabPage"); }));
    // The log names the issue by its numeric Id while the row shows its identifier, which is why
    // the record was looked up.
    EXPECT_TRUE(device.Log().contains(QString("Issue selected: %1 from issue list page.").arg((*issue)->Id)));
}

TEST_F(IssueListScreens, ASystemsIssuesTabListsItsOwnAndItsSubSystemsIssuesOnASmallWindow)
{
    OpenHospital();
    const auto records = Records();
    std::shared_ptr<Models::System> ahu;
    // The system is reached through the issues, so the one found has at least one issue directly
    // under it.
    for (const auto& issue : *records->Project()->Issues)
        if (const auto system = records->FindSystem(issue->SystemId); system && system->SystemName.startsWith("AHU-1"))
            ahu = system;
    ASSERT_TRUE(ahu);
    Views::Shell::Navigator().Push(App::Pages::SystemTab,
                                   {{"project", QVariant::fromValue(records)}, {"system", QVariant::fromValue(ahu)}});
    ChooseTab(AppResources::TitleIssues());
    Ui().Settle();
    Ui().Screenshot("issue-list-system");
    Ui().Resize({800, 600});

    QSet<int> subSystems;
    for (const auto& subSystem : *ahu->SubSystems)
        subSystems.insert(subSystem->Id);
    const QStringList expected = IssuesWhere(*records, [&](const Models::Issue& issue) {
        return issue.SystemId == ahu->Id || subSystems.contains(issue.SubSystemId);
    });
    ASSERT_GE(expected.size(), 2);
    // The system's list need not follow the records' order, so the two are compared as sets.
    const QSet<QString> wanted(expected.begin(), expected.end());
    EXPECT_TRUE(Ui().WaitUntil([&] {
        const QStringList shown = Rows();
        return QSet<QString>(shown.begin(), shown.end()) == wanted;
    })) << Rows().join(", ").toStdString();
    // A set hides repeats: rows A, B, B equal the set of A and B. The count catches an issue that
    // is listed twice.
    EXPECT_EQ(Rows().size(), expected.size());
    Ui().Screenshot("issue-list-system-800");
    ExpectSound(Ui(), "system issue list");
}

TEST_F(IssueListScreens, AGuestHasNoAddButton)
{
    OpenHospital(QStringLiteral("kim.tanaka@ardentcontrols.example"));
    ChooseTab(AppResources::TitleIssues());
    // The rows must be there first; otherwise the button could be missing just because the page is
    // not up yet.
    ASSERT_TRUE(Ui().WaitUntil([&] { return !Rows().isEmpty(); }));
    EXPECT_EQ(Ui().Find(AppResources::ButtonAddIssue()), nullptr);
    Ui().Screenshot("issue-list-guest");
}

TEST_F(IssueListScreens, APrivilegedGuestHasTheAddButton)
{
    OpenHospital(QStringLiteral("priya.nair@kesslerelectric.example"));
    ChooseTab(AppResources::TitleIssues());
    ASSERT_TRUE(Ui().WaitUntil([&] { return !Rows().isEmpty(); }));
    Ui().Get(AppResources::ButtonAddIssue());
}

// Turkish lower-cases "I" to a dotless "ı": "info" must find "Information Only" there as in English, and a capital
// typed for a small letter, or the other way round, must not hide a row either.
TEST_F(IssueListScreens, InTheUsersLanguageTheSearchFindsATextWhateverTheCaseOfItsLetters)
{
    OpenHospital();
    const auto records = Records();
    // Saved and announced as the new-issue form does.
    auto standard = std::make_shared<Models::Issue>();
    standard->ProjectId = records->Project()->Id;
    // Holds "ISO" in capitals where "Vibration isolators" has it in small letters, so "iso" and
    // "ISO" must each cross the case once to find both.
    standard->IssueDescription = "Lagging on the chilled water header not to ISO 12241.";
    // The issue that comes back replaces the one sent, as its Id is needed below to pick it from
    // the records.
    standard = Await(app->Context().Facade().Issues().AddToProjectAsync(standard, standard->ProjectId, false));
    ASSERT_TRUE(standard);
    app->Context().Hub().Send<Messaging::EntityAddedMessage, std::shared_ptr<Models::Issue>>(
        Messaging::MessageIds::IssueAdded, standard);
    ChooseTab(AppResources::TitleIssues());

    const QStringList information = IssuesWhere(
        [](const Models::Issue& issue) { return issue.IssueOwnerStatus == IssueStatusEnum::InformationOnly; });
    ASSERT_EQ(information.size(), 2);
    const QStringList iso = IssuesWhere([&](const Models::Issue& issue) {
        return issue.IssueDescription.startsWith("Vibration isolators") || issue.Id == standard->Id;
    });
    ASSERT_EQ(iso.size(), 2);
    ExpectSearches(AppResources::PlaceholderFilterIssues(), [&] { return Rows(); },
                   {{"info", information}, {"Info", information}, {"INFO", information}, {"iso", iso}, {"ISO", iso}});
}

} // namespace
} // namespace Vontarel::Testing
