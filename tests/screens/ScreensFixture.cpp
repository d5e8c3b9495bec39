/*
 * Gives the screen tests their shared steps: running the app on a device and a server that outlive
 * it, finding controls by accessible name, and reading back what was sent and stored. Start comes
 * before whatever uses the app. Control and ChooseTab poll until their item turns up and throw
 * Error if it does not, whereas the Expect methods mostly record test failures. The hours check
 * ties these together, comparing the row on screen, the PUT body and the database after each edit.
 */
#include "ScreensFixture.h"

#include "Client/ProjectsClient.h"
#include "Controls/Popups/PopupStack.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "support/Culture.h"
#include "support/DeviceFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <iostream>

namespace Vontarel::Testing {

ScreensTest::~ScreensTest()
{
    // The app is closed before the log is read, so the printout includes what it logs while
    // closing.
    app.reset();
    if (HasFailure())
        std::cerr << "The app's log:\n" << device.Log().toStdString() << '\n';
}

void ScreensTest::Start()
{
    app = std::make_unique<AppDriver>(device, server);
}

void ScreensTest::Restart()
{
    // The old app has to be gone first. Start builds the new one before assigning it, so without
    // this reset two apps would run on the same device for a moment.
    app.reset();
    Start();
}

void ScreensTest::SignIn(const QString& email)
{
    app->SignIn(email, server.Password());
}

void ScreensTest::OpenProject(const QString& name)
{
    app->Tap(name);
    app->Ui().Get(AppResources::TitleSystems());
}

QString ScreensTest::FirstProject() const
{
    return {};
}

void ScreensTest::OpenHospital(const QString& email)
{
    Start();
    SignIn(email);
    app->OpenProject(Hospital);
}

std::shared_ptr<ViewModels::ProjectRecords> ScreensTest::Records()
{
    // Gives null when the opened project does not hold records of this type.
    return app->OpenedProject().value<std::shared_ptr<ViewModels::ProjectRecords>>();
}

QQuickItem& ScreensTest::Control(const QString& name)
{
    // Searches afresh on each poll, so a control that is still being built is found once it shows.
    // Of several with the same name, the last one found is taken.
    QQuickItem* found = nullptr;
    if (!Ui().WaitUntil([&] {
            const auto all = Ui().FindAll([&](QQuickItem& item) {
                return item.inherits("QQuickAbstractButton") && UiDriver::IsShown(item)
                       && UiDriver::AccessibleName(item) == name;
            });
            found = all.isEmpty() ? nullptr : all.last();
            return found != nullptr;
        }))
        throw Error("No control " + name + " shows.");
    return *found;
}

QString ScreensTest::PictureFolder()
{
    const QString folder = device.Home() + "/Pictures";
    QDir().mkpath(folder);
    QDir().mkpath(device.Home() + "/config");
    // On Linux this file names the user's picture folder; the entry points it into the device's
    // home. Opening for writing empties the file, so a second call still leaves one line.
    QFile dirs(device.Home() + "/config/user-dirs.dirs");
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write(QString("XDG_PICTURES_DIR=\"%1\"\n").arg(folder).toUtf8());
    return folder;
}

void ScreensTest::Pick(const QString& name)
{
    app->PickPicture(name);
}

// Unlike Control, this does not ask whether the tab is shown; it takes the last tab button with
// that title.
void ScreensTest::ChooseTab(const QString& title)
{
    QQuickItem* tab = nullptr;
    if (!Ui().WaitUntil([&] {
            const auto tabs = Ui().FindAll([&](QQuickItem& item) {
                return item.inherits("QQuickTabButton") && UiDriver::AccessibleName(item) == title;
            });
            tab = tabs.isEmpty() ? nullptr : tabs.last();
            return tab != nullptr;
        }))
        throw Error("No tab " + title + " shows.");
    Ui().Tap(*tab);
}

// Runs its cases one after another on the same record, so each starts from the number the last one
// saved. The page with the Hours row must be open, and `where` has to select that record, as it
// goes into the query unchanged.
void ScreensTest::ExpectHoursEditedInTheUsersDecimalMark(const QString& route, const QString& table,
                                                         const QString& where)
{
    const QString language = DesktopLanguage();
    const bool comma = DesktopDecimalMark() == ",";
    // Looks the row up again on each call, so no pointer is kept across a save. On an empty list
    // value(0) gives null, which keeps the wait going.
    const auto row = [&]() -> QQuickItem& {
        QQuickItem* found = nullptr;
        if (!Ui().WaitUntil([&] {
                found = Ui().FindAll([](QQuickItem& item) { return item.objectName() == "Hours"; }).value(0);
                return found != nullptr;
            }))
            throw Error("No Hours row shows.");
        return *found;
    };
    const auto stored
        = [&] { return DeviceFile::Value(device.DataFolder(), "SELECT Hours FROM " + table + " WHERE " + where); };
    // Wire is the number written with a point: compared as text with the database and as a double
    // with the PUT body. Shown is the row's text after saving, without grouping: under de_DE
    // "1.234,5" is stored as 1234.5 and shown as "1234,5".
    struct Case
    {
        QString Typed;
        bool Saved;
        QString Wire;
        QString Shown;
    };
    // Typed in the language's own digits and marks where it has them, with its grouping where that is safe to
    // read, and with a point in every language.
    QList<Case> cases;
    // The last branch serves the remaining languages. There "3,75" is expected to save only where
    // the decimal mark is a comma; otherwise the editor must refuse it.
    if (language == "fa_IR")
        cases = {{"۳٫۷۵", true, "3.75", "۳٫۷۵"}, {"۱٬۲۳۴٫۵", true, "1234.5", "۱۲۳۴٫۵"}, {"2.5", true, "2.5", "۲٫۵"}};
    else if (language == "ar_EG")
        cases = {{"٣٫٧٥", true, "3.75", "٣٫٧٥"}, {"١٬٢٣٤٫٥", true, "1234.5", "١٢٣٤٫٥"}, {"2.5", true, "2.5", "٢٫٥"}};
    else if (language == "de_DE" || language == "tr_TR")
        cases = {{"3,75", true, "3.75", "3,75"}, {"1.234,5", true, "1234.5", "1234,5"}, {"2.5", true, "2.5", "2,5"}};
    else if (language == "fr_FR")
        cases
            = {{"3,75", true, "3.75", "3,75"}, {"1\u202F234,5", true, "1234.5", "1234,5"}, {"2.5", true, "2.5", "2,5"}};
    else
        cases = {{"3,75", comma, "3.75", "3,75"}, {"1,234.5", true, "1234.5", "1234.5"}, {"2.5", true, "2.5", "2.5"}};
    auto& popups = app->Shell().Popups();
    for (qsizetype at = 0; at < cases.size(); ++at) {
        const Case& each = cases[at];
        SCOPED_TRACE(each.Typed.toStdString());
        // Both values are taken before the edit, so a refused case can prove that neither the
        // database nor the row changed.
        const QString before = stored();
        const QString shownBefore = row().property("value").toString();
        server.ClearRequests();
        Ui().Tap(row());
        // Waits for the Open state and not merely for a popup to exist, so the keys are not sent
        // while it is still opening.
        if (!Ui().WaitUntil(
                [&] { return popups.Top() && popups.Top()->CurrentState() == Controls::PopupPage::State::Open; }))
            throw Error("No editor opens.");
        // A QPointer turns null when the editor is destroyed, so the check after a refused save
        // cannot touch a dead object.
        const QPointer<Controls::PopupPage> editor(popups.Top());
        EXPECT_EQ(editor->property("text").toString(), shownBefore) << "the editor opens on the row's number";
        Ui().Press(Qt::Key_A, Qt::ControlModifier);
        Ui().Type(each.Typed);
        EXPECT_EQ(editor->property("text").toString(), each.Typed) << "a keystroke was dropped";
        Ui().Screenshot(QString("hours-%1-%2-%3").arg(table, language).arg(at));
        // The search is limited to the editor, as the page beneath may have a button of the same
        // name.
        Ui().Tap(Ui().Get(AppResources::ButtonSave(), editor));
        if (!each.Saved) {
            // A refusal leaves no change to wait for, so the window is left to settle before the
            // editor is checked.
            Ui().Settle();
            ASSERT_FALSE(editor.isNull());
            EXPECT_EQ(editor->CurrentState(), Controls::PopupPage::State::Open) << "Save took what is no number";
            Ui().Tap(Ui().Get(AppResources::ButtonCancel(), editor));
            ASSERT_TRUE(Ui().WaitUntil([&] { return popups.IsEmpty(); }));
            EXPECT_TRUE(Bodies("PUT", route).isEmpty());
            EXPECT_EQ(row().property("value").toString(), shownBefore);
            EXPECT_EQ(stored(), before);
            continue;
        }
        // The editor closing and the request arriving can come in either order, so both are
        // awaited before the bodies are counted.
        ASSERT_TRUE(Ui().WaitUntil([&] { return popups.IsEmpty() && !Bodies("PUT", route).isEmpty(); }));
        const auto bodies = Bodies("PUT", route);
        EXPECT_EQ(bodies.size(), 1);
        EXPECT_EQ(bodies.last()["Hours"], each.Wire.toDouble());
        // The row and the database are polled, as they may catch up only after the request has
        // gone out.
        EXPECT_TRUE(Ui().WaitUntil([&] { return row().property("value").toString() == each.Shown; }))
            << row().property("value").toString().toStdString() << " instead of " << each.Shown.toStdString();
        EXPECT_TRUE(Ui().WaitUntil([&] { return stored() == each.Wire; })) << stored().toStdString();
    }
}

QList<QJsonObject> ScreensTest::Bodies(const QString& method, const QString& route) const
{
    QList<QJsonObject> bodies;
    for (const auto& request : server.Requests()) {
        const auto object = request.toObject();
        // The route may stand anywhere in the path, so a short one also matches longer paths. A
        // body that is not a JSON object is added as an empty one, and still counts.
        if (object["method"] == method && object["path"].toString().contains(route))
            bodies.append(QJsonDocument::fromJson(object["body"].toString().toUtf8()).object());
    }
    return bodies;
}

QStringList ScreensTest::ShownRows(const QString& type)
{
    // QML adds a suffix to the class names of its types, so only the start is compared.
    QList<QQuickItem*> rows = Ui().FindAll([&](QQuickItem& item) {
        return QString(item.metaObject()->className()).startsWith(type) && UiDriver::IsShown(item);
    });
    // Sorts by height in the window, so the names come in the order a reader sees them, whatever
    // order the search gave.
    std::sort(rows.begin(), rows.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y(); });
    QStringList names;
    for (auto* row : rows)
        names.append(UiDriver::AccessibleName(*row));
    return names;
}

void ScreensTest::ExpectSearches(const QString& placeholder, const std::function<QStringList()>& rows,
                                 const QList<SearchCase>& cases)
{
    // Selecting all before the Backspace clears the field in one stroke, whatever its length.
    const auto empty = [&] {
        Ui().Tap(Ui().Get(placeholder));
        Ui().Press(Qt::Key_A, Qt::ControlModifier);
        Ui().Press(Qt::Key_Backspace);
    };
    for (const auto& [typed, shown] : cases) {
        empty();
        Ui().Type(typed);
        // The rows must match in number and order, not just contain the expected names. Polling
        // gives the filter time to follow the typing.
        EXPECT_TRUE(Ui().WaitUntil([&] { return rows() == shown; }))
            << "\"" << typed.toStdString() << "\" shows " << rows().join(", ").toStdString();
    }
    // Leaves the search empty, so the caller goes on with the unfiltered list.
    empty();
}

} // namespace Vontarel::Testing
