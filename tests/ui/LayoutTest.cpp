/*
 * Measures every dialog in the table at several window sizes, then checks that an open dialog
 * shuts off the page beneath it and that the fonts are embedded. The size test walks each dialog's
 * item tree and looks at the controls it finds by their Qt class. Dialogs are shown one after
 * another on the same stack, each closed before the next. Some are filled with long or unbroken
 * text on purpose, as that is what pushes controls out of a small window.
 */
#include "Controls/Popups/ConfirmationDialog.h"
#include "Controls/Popups/EditDateDialog.h"
#include "Controls/Popups/EditDialog.h"
#include "Controls/Popups/EditDoubleDialog.h"
#include "Controls/Popups/EditEditablePicklistDialog.h"
#include "Controls/Popups/IrregularDialog.h"
#include "Controls/Popups/PicturePopup.h"
#include "Controls/Popups/SimpleDialog.h"
#include "Controls/Popups/UploadLogsDialog.h"
#include "Helpers/Fonts.h"
#include "Helpers/MirelFont.h"
#include "KitFixture.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QRawFont>
#include <QSignalSpy>

namespace Vontarel::Testing {

using namespace Controls;

namespace {

using Factory = std::function<PopupPage*(PopupStack&)>;

// Each row pairs a name, used in failure messages and screenshot names, with a function that
// builds the dialog. Functions are needed because the popup stack exists only while a test runs.
const std::pair<const char*, Factory> Dialogs[] = {
    {"SimpleDialog",
     [](PopupStack& popups) {
         return SimpleDialog::Create(popups,
                                     "There was a problem syncing the changes with the server. Please make "
                                     "sure you have a good data connection and try again.",
                                     "Error");
     }},
    {"ConfirmationDialog",
     [](PopupStack& popups) {
         // A run of 300 letters without a space can't be wrapped between words, so it would
         // stretch a card that only breaks there.
         return ConfirmationDialog::Create(popups, "Information", QString(12, u'x') + " " + QString(300, u'w'), "Yes",
                                           "No");
     }},
    {"IrregularDialog",
     [](PopupStack& popups) {
         return IrregularDialog::Create(popups, "Please Wait", "Loading Tower B, please wait.");
     }},
    {"EditDialog", [](PopupStack& popups) { return EditDialog::Create(popups, "Pump 3\nNorth wing", "Edit", "Note"); }},
    {"EditDoubleDialog", [](PopupStack& popups) { return EditDoubleDialog::Create(popups, 7.5, "Edit", "Hours"); }},
    {"EditDateDialog",
     [](PopupStack& popups) {
         return EditDateDialog::Create(popups, Models::DateTime::UtcNow(), "Edit", "Due Date", QTimeZone::utc());
     }},
    {"EditPickListDialog",
     [](PopupStack& popups) {
         return EditPickListDialog::Create(popups, "Complete", {"Not Started", "In Progress", "Complete"}, "Edit",
                                           "Status");
     }},
    {"EditEditablePicklistDialog",
     [](PopupStack& popups) {
         return EditEditablePicklistDialog::Create(popups, "High", {"High", "Low"}, "Edit", "Priority", "New Priority");
     }},
    {"PicturePopup", [](PopupStack& popups) { return PicturePopup::Create(popups, QString()); }},
    {"UploadLogsDialog", [](PopupStack& popups) { return UploadLogsDialog::Create(popups); }},
};

// Goes by class name, which needs no private Qt headers. Styled text fields and areas match
// through their base classes; the combo box is listed by itself because it is not a button.
bool IsControl(const QQuickItem& item)
{
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")
           || item.inherits("QQuickComboBox");
}

} // namespace

class DialogLayout : public KitTest, public testing::WithParamInterface<QSize>
{};

// Every dialog at every window size: each control has a name, a finger's size and a place inside the window.
TEST_P(DialogLayout, EveryControlIsNamedTappableAndInsideTheWindow)
{
    const QSize size = GetParam();
    // Resized before any dialog is created, so each one is laid out for this size from the start.
    ui.Resize(size);
    const QRectF window(QPointF(0, 0), QSizeF(size));
    for (const auto& [name, create] : Dialogs) {
        auto& dialog = Show(create(popups));
        // A std::function and not a plain lambda, because the walk calls itself for the children.
        std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
            if (UiDriver::IsShown(*item) && IsControl(*item)) {
                // Mapped to the scene, so a control is measured against the window however deeply
                // it is nested.
                const QRectF bounds = item->mapRectToScene(item->boundingRect());
                EXPECT_FALSE(UiDriver::AccessibleName(*item).isEmpty())
                    << name << " " << item->metaObject()->className();
                EXPECT_TRUE(window.contains(bounds)) << name << " " << UiDriver::AccessibleName(*item).toStdString();
                // The 44 applies to the smaller side, and to buttons only: a button of 200 by 40
                // fails. Text entries and combo boxes are checked for name and place alone.
                if (item->inherits("QQuickAbstractButton")) {
                    EXPECT_GE(std::min(bounds.width(), bounds.height()), 44)
                        << name << " " << UiDriver::AccessibleName(*item).toStdString();
                }
            }
            for (auto* child : item->childItems())
                check(child);
        };
        check(&dialog);
        ui.Screenshot(QString("%1-%2x%3").arg(name).arg(size.width()).arg(size.height()));
        // Waits for the close, so the next dialog does not open over this one.
        Await(popups.Close(&dialog));
    }
}

// Runs the test once per size and names the runs after it, such as 1280x800.
INSTANTIATE_TEST_SUITE_P(WindowSizes, DialogLayout,
                         testing::Values(QSize(1280, 800), QSize(800, 600), QSize(600, 960), QSize(1920, 1200)),
                         [](const auto& info) {
                             return QString("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
                         });

// Puts a real button on the page under the popup layer, to show which input gets through to it.
class Beneath : public KitTest
{
protected:
    Beneath()
    {
        QQmlComponent component(&ui.Engine());
        component.setData("import Vontarel.Controls\nPrimaryButton { x: 10; y: 10; text: \"Beneath\" }", QUrl());
        button.reset(qobject_cast<QQuickItem*>(component.create()));
        button->setParentItem(&ui.Page());
    }

    // Owned here, since setParentItem gives only a place in the scene. As a member of the derived
    // class it is destroyed before the window and engine of the base.
    std::unique_ptr<QQuickItem> button;
};

TEST_F(Beneath, TheShadeTakesTapsAndTheDialogKeepsTheKeyboard)
{
    QSignalSpy clicks(button.get(), SIGNAL(clicked()));
    auto& dialog = Show(EditDialog::Create(popups, "Pump 3", "Edit", "Name"));
    Recorder closed(dialog.CloseClicked);

    // Tries touch and mouse, as either could slip past the shade separately.
    ui.Tap(*button);
    ui.Click(*button);
    EXPECT_EQ(dialog.CurrentState(), PopupPage::State::Open);
    // Alternates Backtab and Tab, starting backwards, so the focus keeps crossing the spot where
    // it would leave the dialog if the tab order were open at that end.
    for (int tab = 0; tab < 8; ++tab) {
        ui.Press(tab % 2 ? Qt::Key_Tab : Qt::Key_Backtab);
        ASSERT_NE(ui.Window().activeFocusItem(), nullptr);
        EXPECT_TRUE(dialog.isAncestorOf(ui.Window().activeFocusItem())) << tab;
    }
    ui.Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitClosed(&dialog));
    EXPECT_EQ(closed.Calls.size(), 1);
    EXPECT_EQ(clicks.count(), 0);

    // The same tap now counts, which shows that the zero above was the dialog's doing and not a
    // tap that misses the button.
    ui.Tap(*button);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(Fonts, EmbedTheTextFaceAndEveryIcon)
{
    Helpers::Fonts::Load();
    EXPECT_TRUE(QFontDatabase::families().contains(Helpers::Fonts::TextFamily()));
    const QRawFont icons = QRawFont::fromFont(QFont(Helpers::Fonts::IconFamily()));
    // Qt substitutes another font when a family is missing, so the name is checked before the
    // glyphs are.
    ASSERT_EQ(icons.familyName(), "Mirel");
// The glyph list calls this macro for each of its entries, giving one check per icon, with the
// icon's key in the failure message.
#define VONTAREL_CHECK_GLYPH(key, name, ours, source) EXPECT_TRUE(icons.supportsCharacter(QChar(ours))) << #key;
    VONTAREL_MIREL_GLYPHS(VONTAREL_CHECK_GLYPH)
#undef VONTAREL_CHECK_GLYPH
    EXPECT_EQ(Helpers::MirelFont::ExternalLink(), QString(QChar(0xE711)));
    // A code point without a glyph must be denied, or the checks above would prove nothing.
    EXPECT_FALSE(icons.supportsCharacter(QChar(0xE710)));
}

} // namespace Vontarel::Testing
