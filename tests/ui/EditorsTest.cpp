/*
 * Opens each kind of edit dialog on the popup stack and works it with simulated taps and keys,
 * then checks what it reports. A Recorder is attached to SaveClicked before the input starts,
 * since it keeps only calls raised after it subscribes. The recorded arguments are read once
 * WaitClosed has seen the page go, so a dialog that reports but stays open fails as well. Most
 * tests run a table of cases, with a fresh dialog for each row. Two rules recur: a value left
 * alone comes back exactly as it was handed in, and the old value is reported beside the new one.
 */
#include "Controls/Popups/EditDateDialog.h"
#include "Controls/Popups/EditDialog.h"
#include "Controls/Popups/EditDoubleDialog.h"
#include "Controls/Popups/EditEditablePicklistDialog.h"
#include "Controls/Popups/EditPickListDialog.h"
#include "Converters/DueDates.h"
#include "Core/Text.h"
#include "KitFixture.h"

#include <variant>

namespace Vontarel::Testing {

using namespace Controls;

// Opens and saves without typing, so whatever differs in the report was changed by the dialog
// itself.
TEST_F(KitTest, TextEditorSavedUntouchedReportsTheTextAsHandedIn)
{
    // The first sample would not survive a round trip through a Qt text document, whose plain text
    // ends lines with \n and turns U+00A0 into an ordinary space. The null string covers a note
    // that was never written.
    for (const QString& original : {QString("Line one\r\nline\u00A0two"), QString(), QString("Pump 3")}) {
        auto& dialog = Show(EditDialog::Create(popups, original, "Edit", "Note"));
        Recorder saved(dialog.SaveClicked);
        ui.Tap(In(dialog, "Save"));
        ASSERT_TRUE(WaitClosed(&dialog));
        // A fatal check, because the next line reads Calls[0]. It also catches a Save that reports
        // twice.
        ASSERT_EQ(saved.Calls.size(), 1);
        const auto& [args] = saved.Calls[0];
        EXPECT_TRUE(IsSameText(args.OldTextValue, original));
        EXPECT_TRUE(IsSameText(args.NewTextValue, original)) << args.NewTextValue.toStdString();
    }
}

// Covers both ways out: Save reports the old text beside the edited one, while Close raises
// CloseClicked once and leaves SaveClicked silent.
TEST_F(KitTest, TextEditorReportsWhatWasTypedOrTheCancel)
{
    auto& dialog = Show(EditDialog::Create(popups, "Pump 3", "Edit", QString()));
    Recorder saved(dialog.SaveClicked);
    // Without a caption the editor is named after the title.
    ui.Tap(In(dialog, "Edit"));
    // Moves the cursor behind the last character, so that the typing extends "Pump 3" wherever the
    // tap had put the cursor.
    ui.Press(Qt::Key_End);
    ui.Type(" east");
    ui.Tap(In(dialog, "Save"));
    ASSERT_TRUE(WaitClosed(&dialog));
    ASSERT_EQ(saved.Calls.size(), 1);
    EXPECT_EQ(std::get<0>(saved.Calls[0]).OldTextValue, "Pump 3");
    EXPECT_EQ(std::get<0>(saved.Calls[0]).NewTextValue, "Pump 3 east");

    auto& cancelled = Show(EditDialog::Create(popups, "Pump 3", "Edit", "Name"));
    Recorder savedToo(cancelled.SaveClicked);
    Recorder closed(cancelled.CloseClicked);
    // Something is typed before closing, so the test is about dropping input and not about closing
    // an idle dialog.
    ui.Type("x");
    ui.Tap(In(cancelled, "Close"));
    ASSERT_TRUE(WaitClosed(&cancelled));
    EXPECT_EQ(closed.Calls.size(), 1);
    EXPECT_TRUE(savedToo.Calls.empty());
}

// Save reads the entry as it stands: an untouched or emptied entry keeps the opening number.
TEST_F(KitTest, NumberEditorReportsTheEntryAsItStandsAtSave)
{
    // One run: open on Opening, press Keys, type Typed, then expect Shown in the entry and Saved
    // in the report.
    struct Case
    {
        double Opening;
        std::vector<Qt::Key> Keys;
        QString Typed;
        QString Shown;
        double Saved;
    };
    // Two backspaces empty "12" and the opening 12 is saved; one backspace leaves "1", which is a
    // number, so 1 is saved. In the fourth row 5 is deleted before 7.25 is typed. 0.1 has no exact
    // binary form, yet it must show as "0.1" and come back as the same double.
    const Case cases[] = {
        {2.5, {}, "", "2.5", 2.5},
        {12, {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace}, "", "", 12},
        {12, {Qt::Key_End, Qt::Key_Backspace}, "", "1", 1},
        {5, {Qt::Key_End, Qt::Key_Backspace}, "7.25", "7.25", 7.25},
        {0.1, {}, "", "0.1", 0.1},
    };
    for (const auto& each : cases) {
        auto& dialog = Show(EditDoubleDialog::Create(popups, each.Opening, "Edit", "Hours"));
        Recorder saved(dialog.SaveClicked);
        for (const auto key : each.Keys)
            ui.Press(key);
        ui.Type(each.Typed);
        // Read before Save is tapped, while the dialog is certain to exist.
        EXPECT_EQ(dialog.Text(), each.Shown);
        ui.Tap(In(dialog, "Save"));
        ASSERT_TRUE(WaitClosed(&dialog)) << each.Shown.toStdString();
        ASSERT_EQ(saved.Calls.size(), 1);
        EXPECT_EQ(std::get<0>(saved.Calls[0]).OldValue, each.Opening);
        // EXPECT_EQ compares doubles exactly, so even a tiny rounding difference between entry and
        // report fails.
        EXPECT_EQ(std::get<0>(saved.Calls[0]).NewValue, each.Saved) << each.Shown.toStdString();
    }
}

// A lone "-" may still become a number but is none yet. Save has to be refused in that state and
// work again once a digit completes the entry.
TEST_F(KitTest, NumberEditorOffersNoSaveForTheStartOfANumber)
{
    auto& dialog = Show(EditDoubleDialog::Create(popups, 4, "Edit", "Hours"));
    Recorder saved(dialog.SaveClicked);
    // Selects the whole entry, so that "-" replaces the 4 instead of joining it.
    ui.Press(Qt::Key_A, Qt::ControlModifier);
    ui.Type("-");
    QQuickItem& save = In(dialog, "Save");
    EXPECT_FALSE(save.isEnabled());
    // Calls the save directly, past the disabled button, to show that the refusal does not depend
    // on the button alone.
    dialog.save();
    EXPECT_TRUE(saved.Calls.empty());
    // The "-" is still in the entry, so this makes it "-3", and Return then saves -3.
    ui.Type("3");
    ui.Press(Qt::Key_Return);
    ASSERT_TRUE(WaitClosed(&dialog));
    ASSERT_EQ(saved.Calls.size(), 1);
    EXPECT_EQ(std::get<0>(saved.Calls[0]).NewValue, -3);
}

// What is no number in the user's language stands in the entry as typed, never with a keystroke dropped to make
// another number of it, and Save refuses it; the same entry then takes a number.
TEST_F(KitTest, NumberEditorKeepsWhatIsNoNumberAsTypedAndRefusesIt)
{
    // One run in the language Culture: Typed must be refused as it stands, then Retyped must be
    // taken and saved as Saved.
    struct Case
    {
        const char* Culture;
        QString Typed;
        QString Retyped;
        double Saved;
    };
    // Dropping the offending keystroke would make a number of each Typed: "x7.25y" would become
    // 7.25, and "12,5" would become 125. In German the dot groups thousands, so "1.23,5" has a
    // group of two digits, while "1.234,5" is 1234.5. French writes the decimal sign as a comma,
    // so "2,5" is 2.5.
    const Case cases[] = {
        {"en_US", "x7.25y", "7.25", 7.25},
        {"en_US", "12,5", "12.5", 12.5},
        {"de_DE", "1.23,5", "1.234,5", 1234.5},
        {"fr_FR", "2x5", "2,5", 2.5},
    };
    const QLocale before;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Culture);
        // Set before the dialog is created, because a new default reaches only those QLocale
        // objects that are default-constructed afterwards.
        QLocale::setDefault(QLocale(each.Culture));
        auto& dialog = Show(EditDoubleDialog::Create(popups, 1, "Edit", "Hours"));
        Recorder saved(dialog.SaveClicked);
        ui.Press(Qt::Key_A, Qt::ControlModifier);
        ui.Type(each.Typed);
        EXPECT_EQ(dialog.Text(), each.Typed);
        QQuickItem& save = In(dialog, "Save");
        EXPECT_FALSE(save.isEnabled());
        // Return and a direct save() are both tried on the refused entry. Neither may report
        // anything, and the dialog has to stay open for the retyping below.
        ui.Press(Qt::Key_Return);
        dialog.save();
        EXPECT_TRUE(saved.Calls.empty());
        ui.Press(Qt::Key_A, Qt::ControlModifier);
        ui.Type(each.Retyped);
        // The reference found before the retyping is still good, since the refused attempts left
        // the same dialog open.
        ui.Tap(save);
        ASSERT_TRUE(WaitClosed(&dialog));
        ASSERT_EQ(saved.Calls.size(), 1);
        EXPECT_EQ(std::get<0>(saved.Calls[0]).NewValue, each.Saved);
    }
    QLocale::setDefault(before);
}

// A due date is a moment, but the calendar shows a day, and which day that is depends on the zone
// handed in. Picking the day already shown must not rewrite the moment; picking another stores
// that day as seen from the project's zone.
TEST_F(KitTest, DateEditorKeepsThePickedDayInTheProjectsZone)
{
    // New York is on summer time by 12 March 2026, four hours behind UTC, so 00:00 UTC on the 12th
    // is 20:00 on the 11th there.
    const QTimeZone newYork("America/New_York");
    // The server's 00:00 UTC shows as the day before in New York; the calendar opens on that day.
    const auto original = *Models::DateTime::Parse(u"2026-03-12T00:00:00.1234567Z");
    struct Case
    {
        std::vector<QString> Taps;
        Models::DateTime Saved;
    };
    // With no tap, or a tap on the 11th that is already selected, the original returns with its
    // time of day. For 2 April the result is midnight in New York, which is 04:00 UTC. The
    // original has seven fractional digits, more than the milliseconds a QDateTime can hold, so it
    // cannot be rebuilt from one.
    const Case cases[] = {
        {{}, original},
        {{"Mar 11, 2026"}, original},
        {{"Mar 20, 2026"}, Converters::StoredDay(QDate(2026, 3, 20), newYork)},
        {{"Next Month", "Apr 2, 2026"}, *Models::DateTime::Parse(u"2026-04-02T04:00:00Z")},
    };
    for (const auto& each : cases) {
        auto& dialog = Show(EditDateDialog::Create(popups, original, "Edit", "Due Date", newYork));
        Recorder saved(dialog.SaveClicked);
        EXPECT_EQ(dialog.Calendar()->Selected(), QDate(2026, 3, 11));
        for (const auto& name : each.Taps)
            ui.Tap(In(dialog, name));
        ui.Tap(In(dialog, "Save"));
        ASSERT_TRUE(WaitClosed(&dialog));
        ASSERT_EQ(saved.Calls.size(), 1);
        EXPECT_EQ(std::get<0>(saved.Calls[0]).OldDate, original);
        EXPECT_EQ(std::get<0>(saved.Calls[0]).NewDate.ToString(), each.Saved.ToString());
    }
}

// For a date never set, today is only where the calendar opens. Saving without a pick returns the
// unset date. Tapping today counts as a pick although it is already selected, unlike a tap on the
// selected day of a date that was set.
TEST_F(KitTest, DateEditorOnADateNeverSetOpensOnTodayAndTakesEvenTodayPicked)
{
    const QTimeZone zone("Europe/London");
    // Today is taken in the zone given to the dialog, because around midnight the machine's own
    // date can be a day off.
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(zone).date();
    for (const bool pick : {false, true}) {
        auto& dialog = Show(EditDateDialog::Create(popups, Models::DateTime(), "Edit", "Due Date", zone));
        Recorder saved(dialog.SaveClicked);
        EXPECT_EQ(dialog.Calendar()->Selected(), today);
        if (pick)
            ui.Tap(In(dialog, QLocale(QLocale::English).toString(today, "MMM d, yyyy")));
        ui.Tap(In(dialog, "Save"));
        ASSERT_TRUE(WaitClosed(&dialog));
        ASSERT_EQ(saved.Calls.size(), 1);
        EXPECT_EQ(std::get<0>(saved.Calls[0]).NewDate, pick ? Converters::StoredDay(today, zone) : Models::DateTime());
    }
}

// By keyboard alone: every stop of the date editor shows its frame and the month is one of them; there the arrows
// move the picked day a day or a week, into the next or the last month too, Space picks the framed day after a
// change of month, and Return saves.
TEST_F(KitTest, DateEditorByKeyboardAlone)
{
    // London is still on UTC on 12 March 2026, so noon UTC falls on the 12th there as well.
    const QTimeZone zone("Europe/London");
    const auto original = *Models::DateTime::Parse(u"2026-03-12T12:00:00Z");
    // Looks the focus up anew at each call, since every key press may move it. The result can be
    // null, which the name lookup below turns into an empty string.
    const auto focused = [&]() -> QQuickItem* { return ui.Window().activeFocusItem(); };
    const auto name = [&] { return focused() ? UiDriver::AccessibleName(*focused()) : QString(); };
    // Tabs until the named stop has the focus, with no press at all if it is there already. Eight
    // presses are enough to go round the dialog's six stops; the limit keeps a missing stop from
    // looping for ever.
    const auto tabTo = [&](const QString& stop) {
        for (int tab = 0; tab < 8 && name() != stop; ++tab)
            ui.Press(Qt::Key_Tab);
        return name() == stop;
    };

    {
        auto& dialog = Show(EditDateDialog::Create(popups, original, "Edit", "Due Date", zone));
        QStringList stops;
        // Six presses for six stops: the list compared below fails if a stop is missing, met twice
        // or outside the dialog's expected set.
        for (int tab = 0; tab < 6; ++tab) {
            ui.Press(Qt::Key_Tab);
            ASSERT_TRUE(focused() && dialog.isAncestorOf(focused()));
            // The Qt Quick Controls set visualFocus when the focus arrives by keyboard, and a
            // frame drawn from it would not show after a tap.
            EXPECT_TRUE(focused()->property("visualFocus").toBool()) << name().toStdString();
            stops.append(name());
            if (name() == "March 2026") {
                EXPECT_EQ(UiDriver::AccessibleDescription(*focused()), "Mar 12, 2026");
                // Searches for the frame by object name and wants exactly one, so that two days
                // can't be framed at the same time. The day's own item, which carries the date as
                // its name, is two parents above the frame.
                const auto frames = ui.FindAll([](QQuickItem& item) { return item.objectName() == "DayFrame"; });
                ASSERT_EQ(frames.size(), 1);
                EXPECT_EQ(UiDriver::AccessibleName(*frames.first()->parentItem()->parentItem()), "Mar 12, 2026");
                ui.Screenshot("date-dialog-framed");
            }
        }
        // Sorted, so the check is on which stops exist and not on where the round began.
        stops.sort();
        EXPECT_EQ(stops, (QStringList{"Cancel", "Close", "March 2026", "Next Month", "Previous Month", "Save"}));
        ui.Press(Qt::Key_Escape);
        ASSERT_TRUE(WaitClosed(&dialog));
    }
    {
        // To look at: the frame beside today's ring.
        auto& dialog = Show(EditDateDialog::Create(popups, Models::DateTime(), "Edit", "Due Date", zone));
        // Here the month depends on the day the test runs, so its title is asked of the calendar.
        ASSERT_TRUE(tabTo(dialog.Calendar()->MonthTitle()));
        // Steps off today but stays in the same month: from the 1st it goes right to the 2nd, from
        // the 15th left to the 14th.
        ui.Press(dialog.Calendar()->SelectedDay() == 1 ? Qt::Key_Right : Qt::Key_Left);
        ui.Screenshot("date-dialog-framed-beside-today");
        ui.Press(Qt::Key_Escape);
        ASSERT_TRUE(WaitClosed(&dialog));
    }

    // A key among the Steps is pressed; a string names the stop to tab to before going on.
    struct Case
    {
        std::vector<std::variant<Qt::Key, QString>> Steps;
        QDate Saved;
    };
    // From 12 March, Down and Left give 12 + 7 - 1 = 18. Two weeks up is 26 February, as that
    // month has 28 days in 2026, and three weeks down is day 33, which is 2 April. In the last row
    // Space presses Next Month, the title becomes April 2026, and Space there picks the 12th in
    // the new month.
    const Case cases[] = {
        {{Qt::Key_Right}, {2026, 3, 13}},
        {{Qt::Key_Down, Qt::Key_Left}, {2026, 3, 18}},
        {{Qt::Key_Up, Qt::Key_Up}, {2026, 2, 26}},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, {2026, 4, 2}},
        {{Qt::Key_Left, Qt::Key_Right}, {2026, 3, 12}},
        {{QString("Next Month"), Qt::Key_Space, QString("April 2026"), Qt::Key_Space}, {2026, 4, 12}},
    };
    for (const auto& each : cases) {
        auto& dialog = Show(EditDateDialog::Create(popups, original, "Edit", "Due Date", zone));
        Recorder saved(dialog.SaveClicked);
        ASSERT_TRUE(tabTo("March 2026")) << name().toStdString();
        for (const auto& step : each.Steps) {
            if (const auto* stop = std::get_if<QString>(&step))
                ASSERT_TRUE(tabTo(*stop)) << name().toStdString();
            else
                ui.Press(std::get<Qt::Key>(step));
        }
        EXPECT_EQ(dialog.Calendar()->Selected(), each.Saved);
        // The month is passed counting from zero, hence the - 1: March goes in as 2.
        EXPECT_EQ(UiDriver::AccessibleDescription(*focused()),
                  DatePickerState::dayName(each.Saved.year(), each.Saved.month() - 1, each.Saved.day()));
        ui.Press(Qt::Key_Return);
        ASSERT_TRUE(WaitClosed(&dialog));
        ASSERT_EQ(saved.Calls.size(), 1);
        // Left and then Right ends on the opening day, so that row expects the original with its
        // noon. The other rows expect the stored form of their day.
        EXPECT_EQ(std::get<0>(saved.Calls[0]).NewDate.ToString(),
                  (each.Saved == QDate(2026, 3, 12) ? original : Converters::StoredDay(each.Saved, zone)).ToString());
    }
}

// The list only offers values. An opening value it does not hold leaves nothing selected but is
// still what Save reports, until the user picks another.
TEST_F(KitTest, PickListOpensOnTheValueAndReportsItUntilAPick)
{
    const QStringList statuses{"Not Started", "In Progress", "Complete", "In Progress"};
    struct Case
    {
        QString Opening;
        int Selected;
        QString Picked;
        QString Saved;
    };
    // "In Progress" stands in the list twice, at 1 and 3, and the first match is selected.
    // Matching minds the case, so "in progress" gives -1 and is still saved as handed in.
    const Case cases[] = {
        {"In Progress", 1, "", "In Progress"},
        {"in progress", -1, "", "in progress"},
        {QString(), -1, "", QString()},
        {"Not Started", 0, "Complete", "Complete"},
        // A second pick by touch right after the first.
        {"Not Started", 0, "In Progress", "In Progress"},
    };
    for (const auto& each : cases) {
        auto& dialog = Show(EditPickListDialog::Create(popups, each.Opening, statuses, "Edit", "Status"));
        Recorder saved(dialog.SaveClicked);
        EXPECT_EQ(dialog.SelectedIndex(), each.Selected);
        if (!each.Picked.isEmpty()) {
            ui.Tap(In(dialog, "Status"));
            // The option is looked up in the whole window and not inside the dialog, where the
            // opened list need not be.
            ui.Tap(ui.Get(each.Picked));
        }
        ui.Tap(In(dialog, "Save"));
        ASSERT_TRUE(WaitClosed(&dialog));
        ASSERT_EQ(saved.Calls.size(), 1);
        const auto& [args] = saved.Calls[0];
        EXPECT_TRUE(IsSameText(args.OldValue, each.Opening));
        EXPECT_TRUE(IsSameText(args.NewValue, each.Saved)) << args.NewValue.toStdString();
        // A value from the list is never new, whether it was picked or just left standing.
        EXPECT_FALSE(args.IsNew);
    }
}

// Return in a one-line entry, or on a closed list, is the dialog's own button: Save, with what was typed. A
// multi-line editor keeps Return for a new line; Ctrl+Return saves from there.
TEST_F(KitTest, ReturnSavesFromAnEntryOrAListAndBreaksTheLineInAnEditor)
{
    // Opens on "High" and types another value, so the report shows that Return took the text just
    // typed and not the selection.
    auto& editable
        = Show(EditEditablePicklistDialog::Create(popups, "High", {"High", "Low"}, "Edit", "Priority", "New Priority"));
    Recorder editableSaved(editable.SaveClicked);
    ui.Tap(In(editable, "New Priority"));
    ui.Type("Urgent");
    ui.Press(Qt::Key_Return);
    ASSERT_TRUE(WaitClosed(&editable));
    ASSERT_EQ(editableSaved.Calls.size(), 1);
    EXPECT_EQ(std::get<0>(editableSaved.Calls[0]).NewValue, "Urgent");
    EXPECT_TRUE(std::get<0>(editableSaved.Calls[0]).IsNew);

    auto& picklist = Show(EditPickListDialog::Create(popups, "Low", {"High", "Low"}, "Edit", "Priority"));
    Recorder picklistSaved(picklist.SaveClicked);
    // Key_Enter is the keypad's key, which Qt tells apart from Key_Return; both have to save.
    ui.Press(Qt::Key_Enter);
    ASSERT_TRUE(WaitClosed(&picklist));
    ASSERT_EQ(picklistSaved.Calls.size(), 1);
    EXPECT_EQ(std::get<0>(picklistSaved.Calls[0]).NewValue, "Low");

    auto& text = Show(EditDialog::Create(popups, "Pump 3", "Edit", "Note"));
    Recorder textSaved(text.SaveClicked);
    ui.Tap(In(text, "Note"));
    ui.Press(Qt::Key_End);
    ui.Press(Qt::Key_Return);
    ui.Type("east");
    // The plain Return must have gone into the text, leaving the dialog open with "east" on a
    // second line.
    EXPECT_EQ(text.CurrentState(), PopupPage::State::Open);
    EXPECT_EQ(text.Text(), "Pump 3\neast");
    ui.Press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(WaitClosed(&text));
    ASSERT_EQ(textSaved.Calls.size(), 1);
    EXPECT_EQ(std::get<0>(textSaved.Calls[0]).NewTextValue, "Pump 3\neast");
}

// Two inputs compete here, the list and the free entry. The typed value wins unless it is blank,
// and only then does the picked one count.
TEST_F(KitTest, EditablePickListPrefersTheTypedValue)
{
    const QStringList priorities{"High", "Low"};
    struct Case
    {
        QString Typed;
        QString Saved;
        bool IsNew;
    };
    // Typed text is reported with its spaces, untrimmed. Three spaces count as nothing typed, so
    // the picked "Low" is saved. A typed "High" is marked new even though the list has it: IsNew
    // tells where the value came from, not whether it is known.
    const Case cases[] = {{"  Urgent ", "  Urgent ", true}, {"   ", "Low", false}, {"High", "High", true}};
    for (const auto& each : cases) {
        auto& dialog
            = Show(EditEditablePicklistDialog::Create(popups, "High", priorities, "Edit", "Priority", "New Priority"));
        Recorder saved(dialog.SaveClicked);
        // Picks "Low" first, so that a fallback to the list can be told from a return to the
        // opening "High".
        ui.Tap(In(dialog, "Priority"));
        ui.Tap(ui.Get("Low"));
        ui.Tap(In(dialog, "New Priority"));
        ui.Type(each.Typed);
        ui.Tap(In(dialog, "Save"));
        ASSERT_TRUE(WaitClosed(&dialog));
        ASSERT_EQ(saved.Calls.size(), 1);
        const auto& [args] = saved.Calls[0];
        EXPECT_EQ(args.OldValue, "High");
        EXPECT_EQ(args.NewValue, each.Saved);
        EXPECT_EQ(args.IsNew, each.IsNew);
    }
}

} // namespace Vontarel::Testing
