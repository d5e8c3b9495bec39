// Every screen and dialog of the app at a landscape, a portrait and a small window, on the demo whose texts are
// made hard: a name of 300 letters without a space, empty names, Greek, Cyrillic, Chinese and Arabic, and letters
// stacked with combining marks. At each size nothing named may lie outside the window and every control must be a
// finger's size; the screenshots are kept under the build folder to be looked at.

#include "Controls/Popups/ConfirmationDialog.h"
#include "Controls/Popups/EditDateDialog.h"
#include "Controls/Popups/EditDialog.h"
#include "Controls/Popups/EditDoubleDialog.h"
#include "Controls/Popups/EditEditablePicklistDialog.h"
#include "Controls/Popups/EditPickListDialog.h"
#include "Controls/Popups/IrregularDialog.h"
#include "Controls/Popups/PopupStack.h"
#include "Controls/Popups/SimpleDialog.h"
#include "Controls/Popups/UploadLogsDialog.h"
#include "Core/Text.h"
#include "ScreensFixture.h"
#include "Themes/Theme.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Work/ColumnWidths.h"
#include "Views/Shell/WindowScreen.h"

#include <QPainter>
#include <QTimeZone>

namespace Vontarel::Testing {
namespace {

using namespace Controls;

const QList<QSize> Sizes{{1280, 800}, {800, 1280}, {800, 600}};

QString Unbroken(const QString& word)
{
    QString text;
    while (text.size() < 300)
        text += word;
    return text.left(300);
}

const QString Mixed = QStringLiteral("Холодильная машина 冷水机组 مبرد المياه");

/// Checks that no shown text runs out of its own box, over what stands beside or below it: a text that neither
/// wraps nor elides, or a wrapped one given less height than its lines need. A box that clips it is fine, for the
/// text then stops at its edge.
void ExpectTextsFit(UiDriver& ui, const QString& screen)
{
    for (auto* text : ui.FindAll([](QQuickItem& item) { return item.inherits("QQuickText"); })) {
        if (text->clip() || text->property("text").toString().isEmpty() || text->width() <= 0)
            continue;
        const bool clipped = [&] {
            for (const QQuickItem* each = text->parentItem(); each; each = each->parentItem())
                if (each->clip())
                    return true;
            return false;
        }();
        const std::string where = screen.toStdString() + ": \""
                                  + text->property("text").toString().left(40).toStdString() + "\" ("
                                  + UiDriver::AccessibleName(*text).left(40).toStdString() + ")";
        const qreal overWidth = text->property("contentWidth").toReal() - text->width();
        const qreal overHeight = text->property("contentHeight").toReal() - text->height();
        EXPECT_LE(overWidth, 1) << where << " runs over its width";
        if (!clipped)
            EXPECT_LE(overHeight, 1) << where << " runs over its height";
    }
}

/// Checks that no button is cut off by a box that clips it, other than a scroll, whose rows move in and out: a
/// card's button pushed out of the card by a long neighbour cannot be read or tapped.
void ExpectButtonsWhole(UiDriver& ui, const QString& screen)
{
    for (auto* button : ui.FindAll([](QQuickItem& item) { return item.inherits("QQuickAbstractButton"); })) {
        const QQuickItem* clipper = nullptr;
        bool scrolled = false;
        for (const QQuickItem* each = button->parentItem(); each; each = each->parentItem()) {
            scrolled = scrolled || each->inherits("QQuickFlickable");
            if (!clipper && each->clip())
                clipper = each;
        }
        if (!clipper || scrolled || button->width() <= 0)
            continue;
        const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        const QRectF within = clipper->mapRectToScene(QRectF(0, 0, clipper->width(), clipper->height()));
        EXPECT_TRUE(within.adjusted(-1, -1, 1, 1).contains(box))
            << screen.toStdString() << ": the button " << UiDriver::AccessibleName(*button).left(40).toStdString()
            << " is cut off";
    }
}

class EveryScreen : public ScreensTest
{
protected:
    EveryScreen()
        : ScreensTest(QStringLiteral("hard"))
    {
    }

    /// Saves what shows as "<sized>.png" and checks its layout.
    void Keep(const QString& sized)
    {
        Ui().Screenshot(sized);
        ExpectSound(Ui(), sized);
        ExpectTextsFit(Ui(), sized);
        ExpectButtonsWhole(Ui(), sized);
    }

    /// The screen on show at every size: laid out soundly, and kept as "every-<name>-<width>x<height>".
    void Look(const QString& name)
    {
        for (const QSize size : Sizes) {
            Ui().Resize(size);
            Settled();
            const QString sized = QStringLiteral("every-%1-%2x%3").arg(name).arg(size.width()).arg(size.height());
            Keep(sized);
        }
        Ui().Resize(Sizes.first());
        Settled();
    }

    /// Looks at the screen, and again with its longest scroll at its end, where a form keeps its buttons.
    void LookAtBothEnds(const QString& name)
    {
        Look(name);
        QQuickItem* longest = nullptr;
        for (auto* flickable : Ui().FindAll([](QQuickItem& item) { return item.inherits("QQuickFlickable"); }))
            if (!longest || flickable->property("contentHeight").toReal() > longest->property("contentHeight").toReal())
                longest = flickable;
        if (!longest)
            return;
        const QPointer<QQuickItem> scroll(longest);
        for (const QSize size : Sizes) {
            Ui().Resize(size);
            Settled();
            if (!scroll)
                return;
            scroll->setProperty("contentY", qMax(0.0, scroll->property("contentHeight").toReal() - scroll->height()));
            Settled();
            const QString sized = QStringLiteral("every-%1-end-%2x%3").arg(name).arg(size.width()).arg(size.height());
            Keep(sized);
            scroll->setProperty("contentY", 0);
        }
        Ui().Resize(Sizes.first());
        Settled();
    }

    /// Waits until no page slides and no popup fades.
    void Settled()
    {
        Ui().Settle();
        auto& popups = app->Shell().Popups();
        EXPECT_TRUE(Ui().WaitUntil([&] {
            for (auto* page : popups.Pages())
                if (page->CurrentState() != PopupPage::State::Open)
                    return false;
            const auto stacks = Ui().FindAll([](QQuickItem& item) { return item.inherits("QQuickStackView"); });
            return std::none_of(stacks.begin(), stacks.end(),
                                [](QQuickItem* stack) { return stack->property("busy").toBool(); });
        }));
        Ui().Settle();
    }

    /// Each tab of the tab page on show, looked at in turn; the first is chosen again at the end.
    void LookAtTabs(const QString& name)
    {
        const auto tabs = Ui().FindAll([](QQuickItem& item) { return item.inherits("QQuickTabButton"); });
        QStringList titles;
        for (auto* tab : tabs)
            titles.append(UiDriver::AccessibleName(*tab));
        ASSERT_FALSE(titles.isEmpty()) << name.toStdString();
        for (int i = 0; i < titles.size(); ++i) {
            ChooseTab(titles[i]);
            Look(QStringLiteral("%1-tab%2").arg(name).arg(i + 1));
        }
        ChooseTab(titles.first());
    }

    /// Taps the shown row of that QML type whose name is `name`.
    void TapRow(const QString& type, const QString& name)
    {
        QQuickItem* row = nullptr;
        if (!Ui().WaitUntil([&] {
                const auto rows = Ui().FindAll([&](QQuickItem& item) {
                    return QString(item.metaObject()->className()).startsWith(type)
                           && UiDriver::AccessibleName(item) == name;
                });
                row = rows.value(0);
                return row != nullptr;
            }))
            throw Error("No " + type + " " + name + " shows.");
        Ui().Tap(*row);
        Settled();
    }

    /// The identifier of the hospital's issue whose description is so, as its row is named.
    QString IssueNamed(const QString& description)
    {
        for (const auto& issue : *Records()->Project()->Issues)
            if (issue->IssueDescription == description)
                return issue->IssueIdentifier;
        throw Error("No issue " + description);
    }

    void Back()
    {
        app->Tap(AppResources::ButtonBack());
        Settled();
    }

    /// Shows the dialog over what is open, looks at it, and closes it.
    void LookAtDialog(PopupPage* dialog, const QString& name)
    {
        auto& popups = app->Shell().Popups();
        Await(popups.Push(dialog));
        Look(name);
        Await(popups.Close(dialog));
        Settled();
    }
};

TEST_F(EveryScreen, SignInProjectListMenuAboutAndTheWaitingChanges)
{
    Start();
    Ui().Get(AppResources::ButtonLogin());
    Look("login");
    app->Tap(AppResources::ButtonForgotPassword());
    Ui().Get(AppResources::LabelForgotYourPasswordExplained());
    Look("password-recovery");
    app->Tap(AppResources::ButtonClose());
    Settled();

    SignIn();
    Ui().Get(Mixed);
    Look("project-list");

    app->Tap(AppResources::TitleMainMenu());
    Ui().Get(AppResources::MenuItemAbout());
    Look("menu");
    app->Tap(AppResources::MenuItemAbout());
    Ui().Get(AppResources::ButtonDone());
    Look("about");
    app->Tap(AppResources::ButtonDone());
    Settled();

    // A change that waits: the list then shows only its project, with the button that sends it.
    app->OpenProject(Hospital);
    const auto project = Await(app->Context().Store().GetProjectAsync(app->Context().Project().ProjectId()));
    ASSERT_TRUE(project && project->Worklist && !project->Worklist->isEmpty());
    server.SetOffline(true);
    auto task = std::make_shared<Models::Task>(*project->Worklist->first());
    task->TaskDescription = Unbroken("Waiting");
    EXPECT_TRUE(Await(app->Context().Facade().Tasks().UpdateAsync(task, false)));
    app->Tap(AppResources::ButtonNo());
    Restart();
    app->WaitForProjectList();
    Ui().Get("1 " + AppResources::LabelUnsyncedChange(), &Ui().Get(Hospital));
    Look("project-list-waiting");
}

TEST_F(EveryScreen, TheDownloadsBusyDialog)
{
    Start();
    SignIn();
    server.AddFault({"GET", "**", Fault::Hang, 500, 1, 1000});
    app->Tap(Hospital);
    ASSERT_TRUE(Ui().WaitUntil([&] { return server.Hanging() > 0 && !app->Shell().Popups().IsEmpty(); }));
    Look("busy");
    server.ClearFaults();
    server.Release();
    Ui().Get(AppResources::TitleSystems());
}

TEST_F(EveryScreen, SystemsTreeSystemAndSubSystemTabsAndTheirEditors)
{
    OpenHospital();
    Look("systems-tree");
    TapRow("TreeRow", Unbroken("ChilledWaterCircuit"));
    TapRow("TreeRow", QStringLiteral("Ψύκτης νερού — κύκλωμα Α"));
    Look("systems-tree-open");

    TapRow("TreeRow", "CH-1 Chiller");
    LookAtTabs("system");
    LookAtBothEnds("system-details");
    Back();

    Ui().Tap(Ui().Get(AppResources::ButtonExpand(), &Ui().Get(QStringLiteral("CH-1 Chiller"))));
    TapRow("TreeRow", Unbroken("Evaporator"));
    LookAtTabs("subsystem");
    Back();
    TapRow("TreeRow", QStringLiteral("Compressor A"));
    LookAtTabs("subsystem-undescribed");
    Back();

    TapRow("TreeRow", "");
    LookAtTabs("system-unnamed");
    Back();

    TapRow("TreeRow", Mixed);
    LookAtTabs("system-mixed");
    Back();
}

TEST_F(EveryScreen, IssueListTabsAndTheNewIssueForm)
{
    OpenHospital();
    ChooseTab(AppResources::TitleIssues());
    Settled();
    Look("issue-list");

    TapRow("IssueRow", IssueNamed(Unbroken("Oilstainbelowcompressor")));
    LookAtTabs("issue");
    LookAtBothEnds("issue-details");
    ChooseTab(AppResources::TitleIssueNotes());
    TapRow("NoteRow", Unbroken("Kickoffheldwithestates"));
    LookAtTabs("note-long");
    Back();
    Back();

    TapRow("IssueRow", IssueNamed(""));
    LookAtTabs("issue-unnamed");
    Back();

    Ui().Tap(Control(AppResources::ButtonAddIssue()));
    Ui().Get(AppResources::ButtonSelectFile());
    Settled();
    LookAtBothEnds("new-issue");

    // The picker's list holds the project's hard priorities; the form then shows the long one and a long text.
    Ui().Tap(Ui().Get(AppResources::LabelPriority()));
    Settled();
    Look("new-issue-priorities");
    Ui().Tap(Control(Unbroken("Commissioning")));
    Ui().Tap(Ui().Get(AppResources::LabelDescription()));
    Ui().Type(Unbroken("Refrigerantleak"));
    Settled();
    LookAtBothEnds("new-issue-filled");
}

TEST_F(EveryScreen, WorkGroupsListTaskTabsWithTablesAndTheNewTaskForm)
{
    OpenHospital();
    ChooseTab(AppResources::TitleWork());
    Settled();
    Look("work-groups");

    const QString prestart = Unbroken("Prestartchecks");
    TapRow("WorkGroupRow", QStringLiteral("Pre-Functional Project / Chilled Water / CH-1 Chiller"));
    Look("work-list");
    TapRow("WorkListRow", prestart);
    LookAtTabs("task");
    LookAtBothEnds("task-details");
    Back();
    Back();

    TapRow("WorkGroupRow", QStringLiteral("Functional Test Project / Chilled Water / CHWP-1 Chilled Water Pump"));
    TapRow("WorkListRow", QStringLiteral("Functional performance test at three speeds"));
    LookAtBothEnds("task-formulas");
    Back();
    Back();

    Ui().Tap(Control(AppResources::ButtonAddTask()));
    Ui().Get(AppResources::ButtonSelectFile());
    Settled();
    LookAtBothEnds("new-task");
}

TEST_F(EveryScreen, NotesTheirTabsTheNewNoteFormFilesAndAPicture)
{
    OpenHospital();
    ChooseTab(AppResources::TitleIssues());
    TapRow("IssueRow", IssueNamed(""));
    ChooseTab(AppResources::TitleIssueNotes());
    Settled();
    Look("note-list");

    TapRow("NoteRow", QStringLiteral("Replacement bags ordered, delivery next week."));
    LookAtTabs("note");
    LookAtBothEnds("note-details");
    app->Tap(Format(AppResources::TitleFileListPage(), AppResources::EntityNote()));
    Settled();
    Look("file-list");
    app->Tap(AppResources::ButtonView() + " filter-delivery-note.jpg");
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shows(AppResources::TitlePicturePopup()); }));
    Look("picture");
    Await(app->Shell().Popups().CloseAll());
    Settled();
    Back();

    Ui().Tap(Control(AppResources::ButtonAddNote()));
    Ui().Get(AppResources::ButtonSelectFile());
    Settled();
    LookAtBothEnds("new-note");
}

TEST_F(EveryScreen, TheKitsDialogsWithHardTexts)
{
    OpenHospital();
    auto& popups = app->Shell().Popups();
    const QString long300 = Unbroken("Refrigerantleak");
    const QStringList items{long300, Mixed, "", QStringLiteral("e\u0301\u0323e\u0300\u0330"), "Medium", "Low"};
    LookAtDialog(SimpleDialog::Create(popups, long300 + "\n" + Mixed, long300), "message");
    LookAtDialog(ConfirmationDialog::Create(popups, Mixed, long300, long300, Mixed), "confirmation");
    LookAtDialog(EditDialog::Create(popups, long300, long300, Mixed), "text");
    LookAtDialog(EditDoubleDialog::Create(popups, 1234567.125, long300, Mixed), "number");
    LookAtDialog(EditPickListDialog::Create(popups, Mixed, items, long300, Mixed), "pick-list");
    LookAtDialog(EditEditablePicklistDialog::Create(popups, long300, items, Mixed, long300, Mixed),
                 "editable-pick-list");
    LookAtDialog(EditDateDialog::Create(popups, Models::DateTime::UtcNow(), long300, Mixed, QTimeZone::utc()), "date");
    LookAtDialog(UploadLogsDialog::Create(popups), "log-upload");
    {
        const BusyScope busy(popups, long300, Mixed);
        Settled();
        Look("busy-hard");
    }
    Settled();
}

/// A plant room as a camera leaves it in the picture folder: pipes in front of a unit on a wall, each photo in its
/// own light, named by the camera.
void WriteSitePhotos(const QString& folder)
{
    QDir(folder).mkpath("DCIM");
    const QList<QColor> walls{QColor(0x8a, 0x9b, 0xa8), QColor(0xb5, 0xa4, 0x86), QColor(0x6f, 0x7f, 0x6a),
                              QColor(0x9d, 0x8c, 0x9a), QColor(0xa9, 0xb3, 0xb9), QColor(0x7d, 0x74, 0x68)};
    for (int shot = 0; shot < walls.size(); ++shot) {
        QImage photo(1600, 1200, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient light(0, 0, 0, 1200);
        light.setColorAt(0, walls[shot].lighter(130));
        light.setColorAt(1, walls[shot].darker(160));
        painter.fillRect(photo.rect(), light);
        painter.fillRect(QRect(0, 900, 1600, 300), QColor(0x55, 0x55, 0x5a));
        painter.fillRect(QRect(250 + 120 * shot, 300, 600, 520), QColor(0xd8, 0xd8, 0xd0));
        painter.fillRect(QRect(290 + 120 * shot, 340, 200, 120), QColor(0x30, 0x60, 0x90));
        painter.setPen(QPen(QColor(0xc0, 0x50, 0x30), 70, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(0, 200 + 60 * shot, 1600, 200 + 60 * shot);
        painter.setPen(QPen(QColor(0x40, 0x80, 0xb0), 90, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(1300 - 80 * shot, 0, 1300 - 80 * shot, 1200);
        painter.end();
        photo.save(QString("%1/IMG_%2.jpg").arg(folder).arg(412 + shot, 4, 10, QChar('0')), "JPEG", 85);
    }
}

/// The demo as the README shows it, at the landscape size: "readme-<name>.png" under the build folder, which
/// scripts/screenshots copies into docs/screenshots.
using ReadmeScreenshots = ScreensTest;

TEST_F(ReadmeScreenshots, OfTheDemo)
{
    const auto keep = [&](const QString& name) {
        EXPECT_TRUE(Ui().WaitUntil([&] { return app->Shell().Popups().IsEmpty(); }));
        Ui().Settle();
        Ui().Screenshot("readme-" + name);
        ExpectSound(Ui(), name);
    };
    WriteSitePhotos(PictureFolder());
    Start();
    SignIn();
    keep("project-list");
    app->OpenProject(Hospital);
    app->Tap("Chilled Water");
    Ui().Get("CH-1 Chiller");
    keep("systems-tree");

    app->Tap("CH-1 Chiller");
    ChooseTab(AppResources::TitleWork());
    app->Tap(QStringLiteral("Pre-Functional Project / Chilled Water / CH-1 Chiller"));
    app->Tap(QStringLiteral("Pre-start checks before first run"));
    Ui().Get(QStringLiteral("Pre-start checklist"));
    keep("task-table");
    // A check written out at length wraps in its cell, and its row grows to hold it.
    auto& check = Ui().Get(QStringLiteral("A4"));
    Ui().Tap(check);
    ASSERT_TRUE(Ui().WaitUntil([&] {
        const auto* top = app->Shell().Popups().Top();
        return top && top->CurrentState() == PopupPage::State::Open;
    }));
    auto& editor = *app->Shell().Popups().Top();
    editor.setProperty("text", QStringLiteral("Water flow proven at the evaporator with the temporary ultrasonic "
                                              "meter: 38.2 l/s against 36 l/s design, strainers cleaned first"));
    Ui().Tap(Ui().Get(AppResources::ButtonSave(), &editor));
    // Once the save is kept, the column widens as far as a column goes, and the task is stamped.
    auto& stamp = Ui().Get(AppResources::LabelLastEditBy());
    EXPECT_TRUE(Ui().WaitUntil([&] {
        return check.width() == ViewModels::ColumnWidths::Widest - 2 * Themes::Theme::TaskTableCellMargin()
               && UiDriver::AccessibleDescription(stamp) == "alex.morgan@northbridge.example";
    }));
    keep("task-table-long-text");
    app->Tap(AppResources::ButtonBack());
    app->Tap(AppResources::ButtonBack());
    ChooseTab(AppResources::TitleIssues());
    const auto issues = ShownRows("IssueRow");
    ASSERT_FALSE(issues.isEmpty());
    app->Tap(issues.first());
    Ui().Get(AppResources::TitleIssueDetails());
    keep("issue-details");
    app->Tap(AppResources::ButtonBack());
    Ui().Tap(Control(AppResources::ButtonAddIssue()));
    Ui().Get(AppResources::ButtonSelectFile());
    keep("new-issue");

    // The picture picker over the form, whose attachment row lies at its end.
    QQuickItem& selectFile = Control(AppResources::ButtonSelectFile());
    for (QQuickItem* each = selectFile.parentItem(); each; each = each->parentItem())
        if (each->inherits("QQuickFlickable"))
            each->setProperty("contentY", each->property("contentHeight").toReal() - each->height());
    Ui().Settle();
    Ui().Tap(selectFile);
    ASSERT_TRUE(Ui().WaitUntil([&] { return app->Shows(AppResources::TitleSelectPicture()); }));
    QQuickItem* picker = app->Shell().Popups().Top();
    const auto thumbnails = [&] {
        return Ui().FindAll(
            [](QQuickItem& item) { return item.inherits("QQuickImage") && !item.property("source").toUrl().isEmpty(); },
            picker);
    };
    ASSERT_TRUE(Ui().WaitUntil([&] {
        const auto shown = thumbnails();
        return shown.size() == 6
               && std::ranges::all_of(shown, [](QQuickItem* image) { return image->property("status").toInt() == 1; });
    }));
    Ui().Settle();
    Ui().Screenshot("readme-photo-picker");
    ExpectSound(Ui(), "photo-picker");
    Ui().Tap(Ui().Get(AppResources::ButtonCancel(), picker));
}

} // namespace
} // namespace Vontarel::Testing
