#include "Controls/KeyboardFocus.h"
#include "Controls/Popups/ConfirmationDialog.h"
#include "Controls/Popups/EditDateDialog.h"
#include "Controls/Popups/EditDialog.h"
#include "Controls/Popups/EditDoubleDialog.h"
#include "Controls/Popups/EditEditablePicklistDialog.h"
#include "Controls/Popups/EditPickListDialog.h"
#include "Controls/Popups/IrregularDialog.h"
#include "Controls/Popups/PicturePopup.h"
#include "Controls/Popups/SimpleDialog.h"
#include "Controls/Popups/UploadLogsDialog.h"
#include "KitFixture.h"

#include <QQmlComponent>

namespace Vontarel::Testing {
namespace {

using namespace Controls;
using State = PopupPage::State;

/// A page beneath the dialogs with a button and an entry of its own, which count what reaches them.
class ModalKeyboardTest : public KitTest
{
protected:
    ModalKeyboardTest()
    {
        QQmlComponent component(&ui.Engine());
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls.Basic
            Column {
                property int presses: 0
                Button { text: "Beneath"; Accessible.name: text; onClicked: parent.presses += 1 }
                TextField { Accessible.name: "Beneath Entry"; width: 200 }
            })",
                          QUrl());
        _beneath.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!_beneath)
            throw Error("The page beneath does not load: " + component.errorString());
        _beneath->setParentItem(&ui.Page());
        ui.Settle();
    }

    QQuickItem& Beneath() { return ui.Get("Beneath", _beneath.get()); }
    int Presses() const { return _beneath->property("presses").toInt(); }
    QString EntryText() { return ui.Get("Beneath Entry", _beneath.get()).property("text").toString(); }
    QQuickItem* Focused() { return ui.Window().activeFocusItem(); }
    bool Framed() { return Focused() && Focused()->property("visualFocus").toBool(); }
    /// Gives the page's button the keyboard as a Tab does, frame and all.
    void FrameBeneath()
    {
        Beneath().forceActiveFocus(Qt::TabFocusReason);
        ASSERT_EQ(Focused(), &Beneath());
        ASSERT_TRUE(Framed());
    }

    /// Tabs round the dialog both ways from each of its controls in turn: the focus stays inside it, and no key
    /// reaches the page beneath. Gives the names of the controls that took the focus.
    QSet<QString> TabRound(PopupPage& dialog)
    {
        const auto walk = ui.TabRound(dialog, 24);
        EXPECT_EQ(walk.Outside, QStringList());
        ui.Type("x");
        EXPECT_EQ(Presses(), 0);
        EXPECT_EQ(EntryText(), QString());
        return walk.Inside;
    }

    std::unique_ptr<QQuickItem> _beneath;
};

// Every kind of dialog keeps the keyboard however often Tab and Shift+Tab are pressed, and Escape or Back still
// closes it; the control that opened it from the keyboard then has the keyboard back, framed.
TEST_F(ModalKeyboardTest, EveryDialogKeepsTheKeyboardAndClosesOnEscapeOrBack)
{
    const std::function<PopupPage*(PopupStack&)> dialogs[] = {
        [](PopupStack& popups) { return SimpleDialog::Create(popups, "The sync has finished.", "Information"); },
        [](PopupStack& popups) { return ConfirmationDialog::Create(popups, "Information", "Keep it?", "Yes", "No"); },
        [](PopupStack& popups) { return EditDialog::Create(popups, "Pump 3", "Edit", "Name"); },
        [](PopupStack& popups) { return EditDoubleDialog::Create(popups, 17, "Edit", "Hours"); },
        [](PopupStack& popups) {
            return EditPickListDialog::Create(popups, "Low", {"High", "Low"}, "Edit", "Priority");
        },
        [](PopupStack& popups) {
            return EditEditablePicklistDialog::Create(popups, "Low", {"High", "Low"}, "Edit", "Priority", "New");
        },
        [](PopupStack& popups) {
            return EditDateDialog::Create(popups, Models::DateTime(), "Edit", "Due Date", QTimeZone::utc());
        },
        [](PopupStack& popups) { return UploadLogsDialog::Create(popups); },
        [](PopupStack& popups) { return PicturePopup::Create(popups, QString()); },
    };
    for (size_t kind = 0; kind < std::size(dialogs); ++kind) {
        SCOPED_TRACE(kind);
        FrameBeneath();
        auto& dialog = Show(dialogs[kind](popups));
        const QPointer<PopupPage> page(&dialog);
        EXPECT_GE(TabRound(dialog).size(), 1);
        ui.Press(Qt::Key_Tab);
        ui.Screenshot(QString("modal-keyboard-%1").arg(kind));
        if (kind % 2 == 0)
            ui.Press(Qt::Key_Escape);
        else
            ModalKeyboard::Of(ui.Window()).Back();
        ASSERT_TRUE(WaitClosed(page));
        EXPECT_EQ(Focused(), &Beneath());
        EXPECT_TRUE(Framed());
    }
}

// The busy dialog has no control and ignores Escape and Back; the dialog opened over it gives the keyboard back to
// it, and it to the control beneath once its work is done.
TEST_F(ModalKeyboardTest, TheBusyDialogKeepsTheKeyboardAndADialogOverItGivesItBack)
{
    FrameBeneath();
    QPointer<IrregularDialog> busy;
    {
        const BusyScope scope(popups, "Please Wait", "Please wait while the Issue is created.");
        busy = scope.Dialog();
        ASSERT_TRUE(ui.WaitUntil([&] { return busy->CurrentState() == State::Open; }));
        TabRound(*busy);
        ui.Press(Qt::Key_Escape);
        ModalKeyboard::Of(ui.Window()).Back();
        ui.Settle();
        EXPECT_EQ(busy->CurrentState(), State::Open);

        auto& message = Show(SimpleDialog::Create(popups, "Your device is offline.", "Information"));
        TabRound(message);
        ui.Press(Qt::Key_Escape);
        ASSERT_TRUE(WaitClosed(&message));
        EXPECT_EQ(Focused(), busy.data());
        EXPECT_EQ(busy->CurrentState(), State::Open);
        TabRound(*busy);
    }
    ASSERT_TRUE(WaitClosed(busy.data()));
    EXPECT_EQ(Focused(), &Beneath());
    EXPECT_TRUE(Framed());
}

// A dialog opened by a tap leaves no control armed behind it: the button tapped had the keyboard without its
// frame, and once the dialog has gone Space and Return press nothing that shows no frame.
TEST_F(ModalKeyboardTest, AfterADialogOpenedByATapNoUnframedControlTakesAKey)
{
    ui.Click(Beneath());
    ASSERT_EQ(Presses(), 1);
    auto& message = Show(SimpleDialog::Create(popups, "The sync has finished.", "Information"));
    ui.Press(Qt::Key_Return);
    ASSERT_TRUE(WaitClosed(&message));
    ui.Press(Qt::Key_Space);
    ui.Press(Qt::Key_Return);
    EXPECT_EQ(Presses(), 1);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_FALSE(Framed());
}

} // namespace
} // namespace Vontarel::Testing
