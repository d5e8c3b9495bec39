/*
 * Drives the issue tabs and details rows in the real window, from the tap on a row to the popup
 * editor and its save button. A test opens the hospital as some user, picks a seeded issue by the
 * start of its description, opens it, and reads the rows through item properties found by object
 * name. Saved edits are checked both in what the window shows and in the PUT bodies the test
 * server recorded. The window changes with a delay, so most lookups wait for a state, and the
 * recorded requests are cleared before an edit whose requests are counted.
 */
#include "Controls/Popups/PopupStack.h"
#include "Converters/RoleConverters.h"
#include "ScreensFixture.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"
#include "Views/Shell/WindowScreen.h"

#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTransform>

#include <algorithm>
#include <cstdlib>

namespace Vontarel::Testing {
namespace {

const QString Priya = QStringLiteral("priya.nair@kesslerelectric.example");
const QString Kim = QStringLiteral("kim.tanaka@ardentcontrols.example");
/// Open, not yet answered, held by Priya, entered by Sam.
const QString Leak = QStringLiteral("Oil stain below compressor A service valve.");
/// Held by Lee of Ardent Controls, whose company shares assignments, entered by Sam.
const QString Filter = QStringLiteral("Bag filters heavily loaded");
// The keys double as object names of the rows. EditableFields() walks this list and keeps its
// order, so an expected list must name its keys in the same order, or the comparison fails
// although the rights are right.
const QStringList Fields{"Priority", "Category",         "Status",     "Description",
                         "DueBy",    "RespondentStatus", "AssignedTo", "Hours"};

/// One issue's tabs and details in the real window, opened on the hospital's issues.
class IssueScreens : public ScreensTest
{
protected:
    // The match is case-sensitive and the first issue that fits wins, so the text has to be
    // distinctive among the project's issues. A miss throws rather than returning null, which lets
    // callers use the result without a check. The project must be open before the call.
    std::shared_ptr<Models::Issue> IssueStarting(const QString& text)
    {
        for (const auto& issue : *Records()->Project()->Issues)
            if (issue->IssueDescription.startsWith(text))
                return issue;
        throw Error("No issue starts with " + text);
    }

    /// Opens the issue's tabs as a tapped list row does, and waits for its details.
    void OpenIssue(const std::shared_ptr<Models::Issue>& issue)
    {
        Views::Shell::Navigator().Push(
            App::Pages::IssueTab, {{"project", QVariant::fromValue(Records())}, {"issue", QVariant::fromValue(issue)}});
        // The Hours row serves as the sign that the details are built: the lookup waits for it,
        // and settling afterwards lets the window come to rest before a test taps or measures.
        GetNamed("Hours");
        Ui().Settle();
    }

    // Repeats the search until an item carries the object name. An empty result makes value(0) a
    // null pointer, which keeps the wait going; with several hits the first is taken. When the
    // wait runs out it throws, so the returned reference is never to nothing.
    QQuickItem& GetNamed(const QString& name)
    {
        QQuickItem* found = nullptr;
        if (!Ui().WaitUntil([&] {
                const auto all = Ui().FindAll([&](QQuickItem& item) { return item.objectName() == name; });
                found = all.value(0);
                return found != nullptr;
            }))
            throw Error("Nothing named " + name + " shows.");
        return *found;
    }

    /// The fields that show the edit glyph and take a tap.
    QStringList EditableFields()
    {
        QStringList keys;
        for (const QString& key : Fields)
            if (GetNamed(key).property("editable").toBool())
                keys.append(key);
        return keys;
    }

    // Reads what the row shows now, without waiting for a change, so a test that expects a new
    // value wraps this in WaitUntil. A row without such a property reads as an empty string.
    QString Value(const QString& key) { return GetNamed(key).property("value").toString(); }

    /// The title of the navigation bar on show.
    QString Header()
    {
        // A title is given only when exactly one bar is found. With none, or with two at once, the
        // result is empty, so a caller that has just navigated waits for the title it expects
        // instead of reading it once.
        const auto bars
            = Ui().FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Shell::NavigationBar"); });
        return bars.size() == 1 ? bars.first()->property("navBarTitle").toString() : QString();
    }

    // Follows the same rule as Header(): unless exactly one tab page is found the list is empty,
    // and a comparison with the expected titles fails rather than reading some other page.
    QStringList TabTitles()
    {
        const auto pages
            = Ui().FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Issues::IssueTabPage"); });
        return pages.size() == 1 ? pages.first()->property("tabTitles").toStringList() : QStringList();
    }

    // Waits for the top popup to reach its Open state, not just to exist, so that taps do not land
    // on an editor still on its way in. The reference is to the popup on top at that moment; a
    // test asks again for the next editor it opens.
    Controls::PopupPage& OpenEditor()
    {
        auto& popups = app->Shell().Popups();
        if (!Ui().WaitUntil(
                [&] { return popups.Top() && popups.Top()->CurrentState() == Controls::PopupPage::State::Open; }))
            throw Error("No editor opens.");
        return *popups.Top();
    }

    // Matches the end of the path, so "api/issues/12" finds that issue but not issue 112, because
    // the slash is part of the match. The bodies come in the order of the requests. A body that is
    // not a JSON object still counts, as an empty object.
    QList<QJsonObject> Puts(const QString& part) const
    {
        QList<QJsonObject> bodies;
        for (const auto& request : server.Requests()) {
            const auto object = request.toObject();
            if (object["method"] == "PUT" && object["path"].toString().endsWith(part))
                bodies.append(QJsonDocument::fromJson(object["body"].toString().toUtf8()).object());
        }
        return bodies;
    }
};

// One role: who looks at which issue, what is changed before the details open, and the rows that
// must then be editable, listed in the order of Fields.
struct RoleCase
{
    const char* Name;
    QString User;
    QString Issue;
    /// The user entered the issue.
    bool Creator = false;
    /// The stored account companies say that nobody shares assignments.
    bool SharingOff = false;
    QStringList Editable = {};
};

class IssueRoleScreens : public IssueScreens, public testing::WithParamInterface<RoleCase>
{};

// Checks each right from two sides. The editable rows must equal the expected list, and then taps
// confirm it: a row outside the list leaves the popup stack empty, and the first row in it opens
// an editor, which is cancelled so that nothing is saved.
TEST_P(IssueRoleScreens, EachRoleSeesExactlyTheEditGlyphsOfItsRights)
{
    const RoleCase& role = GetParam();
    OpenHospital(role.User);
    const auto issue = IssueStarting(role.Issue);
    auto& signIn = app->Context().SignIn();
    // Makes the user the creator in the records alone. The same seeded issue can then serve both
    // the creator and the stranger.
    if (role.Creator)
        issue->EnteredById = signIn.GetUserInfo()->Id;
    if (role.SharingOff) {
        auto companies = signIn.GetUserAccountCompanies();
        for (auto& company : companies) {
            // The list holds shared pointers, so each company is copied before its flag is
            // changed. Writing through the old pointer would also change the object for whoever
            // else holds it.
            company = std::make_shared<Models::Company>(*company);
            company->ShareIssueTaskAssignments = false;
        }
        // Has to come before OpenIssue(), so that the details are built with the changed companies
        // in place.
        signIn.StoreUserAccountCompanies(companies);
    }
    OpenIssue(issue);
    EXPECT_EQ(EditableFields(), role.Editable);

    // A field without its right takes no tap.
    for (const QString& key : Fields) {
        if (role.Editable.contains(key))
            continue;
        Ui().Tap(GetNamed(key));
        // That no popup opens cannot be waited for, so the window is given time to settle first.
        // Without this the check could pass just before an editor appears.
        Ui().Settle();
        EXPECT_TRUE(app->Shell().Popups().IsEmpty()) << key.toStdString();
    }
    // One with it opens its editor.
    if (!role.Editable.isEmpty()) {
        Ui().Tap(GetNamed(role.Editable.first()));
        auto& editor = OpenEditor();
        Ui().Tap(Ui().Get(AppResources::ButtonCancel(), &editor));
        EXPECT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
    }
}

// The cases work in pairs. Creator and Stranger are the same user on the same issue and differ
// only in the Creator flag, which turns no editable rows into all eight; the two colleague cases
// differ only in SharingOff, which does the reverse. The names become test names, so they must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Roles, IssueRoleScreens,
                         testing::Values(RoleCase{"Creator", Priya, Filter, true, false, Fields},
                                         RoleCase{"Assignee", Priya, Leak, false, false, {"RespondentStatus"}},
                                         RoleCase{"ColleagueSharing", Kim, Filter, false, false, Fields},
                                         RoleCase{"ColleagueNotSharing", Kim, Filter, false, true, {}},
                                         RoleCase{"Stranger", Priya, Filter, false, false, {}}),
                         [](const testing::TestParamInfo<RoleCase>& info) { return std::string(info.param.Name); });

// One choice by the respondent moves two values: her own status becomes Complete and the owner's
// status goes from Open to Awaiting Verification. Both must travel in a single PUT, since two
// requests could leave the server with one half of the change.
TEST_F(IssueScreens, TheRespondentCompletesAnOpenIssueInOnePutAndBothStatusesShowAtOnce)
{
    OpenHospital(Priya);
    const auto issue = IssueStarting(Leak);
    OpenIssue(issue);
    EXPECT_EQ(Header(), issue->IssueIdentifier);
    EXPECT_EQ(TabTitles(), (QStringList{AppResources::TitleIssueDetails(), AppResources::TitleIssueNotes(),
                                        Format(AppResources::TitleFileListPage(), AppResources::EntityIssue())}));
    EXPECT_EQ(Value("Status"), "Open");
    server.ClearRequests();

    Ui().Tap(GetNamed("RespondentStatus"));
    auto& editor = OpenEditor();
    EXPECT_EQ(editor.property("items").toStringList(), (QStringList{"Complete", "NA", "Open"}));
    // The first tap, on the field inside the editor, brings up the choices. "Complete" is then
    // looked up in the whole window, unlike the field and the save button, so it is found wherever
    // the list of choices is drawn.
    Ui().Tap(Ui().Get(editor.property("fieldName").toString(), &editor));
    Ui().Tap(Ui().Get("Complete"));
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    EXPECT_TRUE(Ui().WaitUntil([&] { return Value("Status") == "Awaiting Verification"; }))
        << Value("Status").toStdString();
    EXPECT_EQ(Value("RespondentStatus"), "Complete");
    // The statuses show as soon as the choice is saved, the stamp only when the save has ended.
    // Waiting for the stamp therefore makes sure the request has been recorded before the PUTs are
    // counted.
    EXPECT_TRUE(Ui().WaitUntil([&] { return Value("LastRespondentEditBy") == Priya; }));
    const auto puts = Puts(QString("api/issues/%1").arg(issue->Id));
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(puts[0]["IssueRespondentStatus"].toInt(), int(IssueStatusRespondent::Complete));
    EXPECT_EQ(puts[0]["IssueOwnerStatus"].toInt(), int(IssueStatusEnum::AwaitingVerification));
    EXPECT_TRUE(app->Shell().Popups().IsEmpty());
    // Still only the respondent status is hers.
    EXPECT_EQ(EditableFields(), QStringList{"RespondentStatus"});
}

/// How far into the item, from its left edge, the window draws the first pixel that differs from the item's ground
/// (the colour it shows most): where a label's text starts, whatever its alignment and its script.
qreal DrawnIndent(UiDriver& ui, const QQuickItem& item)
{
    ui.Settle();
    const QImage shot = ui.Window().grabWindow();
    // The shot is measured in device pixels and the item in logical units. At a ratio of 2, an
    // item at x 10 and 50 wide covers columns 20 to 119; a first differing pixel in column 26 then
    // gives (26 - 20) / 2 = 3.
    const qreal scale = shot.devicePixelRatio();
    const QRect area = QTransform::fromScale(scale, scale)
                           .mapRect(item.mapRectToScene(QRectF(0, 0, item.width(), item.height())))
                           .toAlignedRect()
                           .intersected(shot.rect());
    // Counts each colour in the item's area, so that no colour has to be known beforehand. This
    // relies on the text covering fewer pixels than the ground behind it, and on the item lying at
    // least partly in the window.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    const QRgb ground = std::max_element(counts.begin(), counts.end()).key();
    // Adds up the differences of the three channels and ignores faint ones. On a white ground a
    // grey of 225 differs by 3 x 30 = 90 and does not count, while a grey of 220 differs by 105
    // and does.
    const auto stands = [&](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(ground)) + std::abs(qGreen(pixel) - qGreen(ground))
                   + std::abs(qBlue(pixel) - qBlue(ground))
               > 96;
    };
    // Columns run in the outer loop, so the first hit is the leftmost one in any line of the text.
    // With the rows outside, the top line would decide, even if a lower one started further left.
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (stands(shot.pixel(x, y)))
                return (x - area.left()) / scale;
    // Nothing stands out from the ground. Returning the full width makes a blank label fail a
    // check for a small indent instead of passing with 0.
    return item.width();
}

/// The shown labels within `within` whose text is one of `values`.
QList<QQuickItem*> LabelsOf(UiDriver& ui, QQuickItem& within, const QStringList& values)
{
    return ui.FindAll(
        [&](QQuickItem& item) {
            return item.inherits("QQuickText") && values.contains(item.property("text").toString())
                   && !item.property("text").toString().isEmpty();
        },
        &within);
}

// The hours of an issue, typed in the decimal mark of the desktop's language by a colleague of its holder.
TEST_F(IssueScreens, InTheUsersLanguageHoursTypedWithItsDecimalMarkAreSavedAsThatNumber)
{
    OpenHospital(Kim);
    const auto issue = IssueStarting(Filter);
    OpenIssue(issue);
    ExpectHoursEditedInTheUsersDecimalMark(QString("api/issues/%1").arg(issue->Id), "Issues",
                                           QString("Id = %1").arg(issue->Id));
}

// In a language written from right to left the dates, in its own script, read from right to left; they start
// beside their captions all the same, where the other values start, and not at the far end of their column.
TEST_F(IssueScreens, InTheUsersLanguageEveryValueStartsBesideItsCaption)
{
    OpenHospital();
    const auto issue = IssueStarting(Filter);
    ChooseTab(AppResources::TitleIssues());
    auto& row = Ui().Get(issue->IssueIdentifier);
    const auto* shown = row.property("issue").value<QObject*>();
    ASSERT_TRUE(shown);
    QStringList values;
    for (const char* name :
         {"description", "issueIdentifier", "priority", "dueDate", "associatedWith", "assignedPerson"})
        values.append(shown->property(name).toString());
    const auto rowLabels = LabelsOf(Ui(), row, values);
    // Each of the six values must be found in exactly one label. An empty value is not looked for
    // and would leave the count short, so the chosen issue needs all six filled in.
    EXPECT_EQ(rowLabels.size(), values.size());
    for (auto* label : rowLabels)
        EXPECT_LE(DrawnIndent(Ui(), *label), 4) << label->property("text").toString().toStdString();
    Ui().Screenshot("issue-row-values-" + QLocale().name());

    OpenIssue(issue);
    // The class name of a type written in QML carries a generated ending, so only its start is
    // compared.
    const auto rows = Ui().FindAll(
        [](QQuickItem& item) { return QString(item.metaObject()->className()).startsWith("DetailsRow"); });
    QStringList measured;
    for (auto* details : rows) {
        const QString value = details->property("value").toString();
        // Looks for the row's own value inside that row. A row with no value, or with the text in
        // several labels or none, is skipped because it is unclear what to measure.
        const auto labels = LabelsOf(Ui(), *details, {value});
        if (value.isEmpty() || labels.size() != 1)
            continue;
        measured.append(details->objectName());
        EXPECT_LE(DrawnIndent(Ui(), *labels.first()), 4)
            << details->objectName().toStdString() << ": " << value.toStdString();
    }
    // The loop above may skip rows, so these two checks keep it from passing on nothing: the due
    // date must be among the measured rows, and at least six must have been measured.
    EXPECT_TRUE(measured.contains("DueBy")) << measured.join(", ").toStdString();
    EXPECT_GE(measured.size(), 6) << measured.join(", ").toStdString();
    Ui().Screenshot("issue-details-values-" + QLocale().name());
}

TEST_F(IssueScreens, ARowOfTheIssuesTabOpensTheIssueAndShowsWhatItsDetailsSaved)
{
    OpenHospital(Priya);
    const auto issue = IssueStarting(Leak);
    ChooseTab(AppResources::TitleIssues());
    app->Tap(issue->IssueIdentifier);
    GetNamed("RespondentStatus");
    EXPECT_TRUE(Ui().WaitUntil([&] { return Header() == issue->IssueIdentifier; })) << Header().toStdString();

    Ui().Tap(GetNamed("RespondentStatus"));
    auto& editor = OpenEditor();
    Ui().Tap(Ui().Get(editor.property("fieldName").toString(), &editor));
    Ui().Tap(Ui().Get("Complete"));
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    EXPECT_TRUE(Ui().WaitUntil([&] { return Value("Status") == "Awaiting Verification"; }));
    // The stamps show once the save has ended.
    EXPECT_TRUE(Ui().WaitUntil([&] { return Value("LastRespondentEditBy") == Priya; }));
    EXPECT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));

    app->Tap(AppResources::ButtonBack());
    // Looks the row up anew on each call rather than keeping the item tapped earlier, since the
    // list may have built other items by the time the details are left. The accessible name tells
    // the issue's row from the others.
    const auto row = [&]() -> QQuickItem* {
        const auto rows = Ui().FindAll([&](QQuickItem& item) {
            return QString(item.metaObject()->className()).startsWith("IssueRow")
                   && UiDriver::AccessibleName(item) == issue->IssueIdentifier;
        });
        return rows.value(0);
    };
    ASSERT_TRUE(Ui().WaitUntil([&] { return row() != nullptr; }));
    auto* shown = row()->property("issue").value<QObject*>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->property("status").toString(), "Awaiting Verification");
}

TEST_F(IssueScreens, ATypedCategoryIsSavedShownAndOfferedFromThenOn)
{
    OpenHospital("alex.morgan@northbridge.example");
    const auto issue = IssueStarting(Leak);
    const auto records = Records();
    // A copy taken before the edit, because the project's own list gains the typed category later
    // on.
    const QStringList categories = *records->Project()->IssueCategories;
    OpenIssue(issue);
    server.ClearRequests();

    Ui().Tap(GetNamed("Category"));
    auto& editor = OpenEditor();
    EXPECT_EQ(editor.property("items").toStringList(), categories);
    // Choosing this entry must also put the focus into the text field, as the test types straight
    // away without tapping one.
    Ui().Tap(Ui().Get(AppResources::LabelNewCategory(), &editor));
    Ui().Type("Cladding");
    Ui().Screenshot("issue-category-editor");
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    EXPECT_TRUE(Ui().WaitUntil([&] { return Value("Category") == "Cladding"; })) << Value("Category").toStdString();
    EXPECT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
    const QString route = QString("api/issues/%1").arg(issue->Id);
    ASSERT_TRUE(Ui().WaitUntil([&] { return !Puts(route).isEmpty(); }));
    const auto puts = Puts(route);
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(puts[0]["Category"].toString(), "Cladding");
    // Once the issue is kept, the project's list holds the new category.
    ASSERT_TRUE(Ui().WaitUntil([&] { return records->Project()->IssueCategories->contains("Cladding"); }));

    // The next editor offers it, picked; an untouched save changes nothing.
    server.ClearRequests();
    Ui().Tap(GetNamed("Category"));
    auto& again = OpenEditor();
    const QStringList items = again.property("items").toStringList();
    // The category was typed once and is now both the issue's value and an entry of the project's
    // list; it must not be offered twice on that account.
    EXPECT_EQ(items.count("Cladding"), 1);
    EXPECT_EQ(again.property("selectedIndex").toInt(), items.indexOf("Cladding"));
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &again));
    EXPECT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
    EXPECT_TRUE(Puts("").isEmpty());
}

TEST_F(IssueScreens, AddResponseStaysAboveTheRowsAndOpensTheNewNoteForm)
{
    OpenHospital("alex.morgan@northbridge.example");
    OpenIssue(IssueStarting(Leak));
    auto& button = Ui().Get(AppResources::ButtonAddResponse());
    // Scene coordinates grow downwards, so the smaller y is the higher place. Both items are
    // mapped to the scene because their own y values refer to different parents.
    const qreal top = button.mapToScene({0, 0}).y();
    EXPECT_LT(top, GetNamed("IssueIdentifier").mapToScene({0, 0}).y());
    Ui().Tap(button);
    Ui().Get(AppResources::TitleAddNote());
}

class IssueLookScreens : public IssueScreens, public testing::WithParamInterface<QString>
{};

TEST_P(IssueLookScreens, TheTabsAndDetailsFitALargeAndASmallWindow)
{
    const QString& user = GetParam();
    OpenHospital(user);
    OpenIssue(IssueStarting(Leak));
    for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        // The page stays open while the window changes size, so the second round also checks that
        // an existing layout adapts, not just that a new one fits.
        Ui().Resize(size);
        Ui().Settle();
        Ui().Screenshot(
            QStringLiteral("issue-details-%1-%2x%3").arg(user.section('.', 0, 0)).arg(size.width()).arg(size.height()));
        // The button and the tabs stay in the window; every row that takes a tap is big enough for a finger.
        const QRectF window(QPointF(0, 0), Ui().Window().size());
        for (const QString& name : {AppResources::ButtonAddResponse(), AppResources::TitleIssueNotes()}) {
            auto& item = Ui().Get(name);
            const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
            EXPECT_TRUE(window.contains(box)) << name.toStdString();
            EXPECT_GE(box.height(), 44) << name.toStdString();
        }
        for (const QString& key : Fields) {
            auto& row = GetNamed(key);
            if (row.property("editable").toBool())
                EXPECT_GE(row.height(), 44) << key.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Users, IssueLookScreens,
                         testing::Values(QStringLiteral("sam.okafor@northbridge.example"), Kim),
                         [](const testing::TestParamInfo<QString>& info) {
                             // A test name may not hold dots or an at sign, so the address is cut
                             // at its first dot. Users added here must differ in that first part,
                             // or their test names clash.
                             return info.param.section('.', 0, 0).toStdString();
                         });

} // namespace
} // namespace Vontarel::Testing
