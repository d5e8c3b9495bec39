/*
 * Holds the state of a date picker as three dates: the selected day, the month on view and the
 * framed day that the keyboard moves. Clicks and keys both end in pick, which updates the
 * selection, turns the page if needed and moves the frame. Paging alone moves the month and the
 * frame but leaves the selection. Months are counted from 0 in the public calls and from 1 in
 * QDate.
 */
#include "Controls/DatePickerState.h"

#include "Resx/AppResources.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Vontarel::Controls {

namespace {

const QDate First(DatePickerState::FirstYear, 1, 1);
const QDate Last(DatePickerState::LastYear, 12, 31);

QDate FirstOfMonth(QDate day)
{
    return {day.year(), day.month(), 1};
}

} // namespace

// An invalid day becomes First, and one out of range moves to the nearer end. No signals are
// emitted here.
DatePickerState::DatePickerState(QDate day, QObject* parent)
    : QObject(parent)
    , _selected(day.isValid() ? std::clamp(day, First, Last) : First)
{
    _shown = FirstOfMonth(_selected);
    _framed = _selected;
}

QLocale DatePickerState::Locale()
{
    // Fixed, so month and day names do not follow the device's language.
    return {QLocale::English, QLocale::UnitedStates};
}

QString DatePickerState::MonthTitle() const
{
    return Locale().toString(_shown, QStringLiteral("MMMM yyyy"));
}

bool DatePickerState::CanGoBack() const
{
    // _shown is kept on the first of its month, so comparing dates compares months.
    return _shown > FirstOfMonth(First);
}

bool DatePickerState::CanGoForward() const
{
    return _shown < FirstOfMonth(Last);
}

void DatePickerState::previousMonth()
{
    if (CanGoBack())
        Show(_shown.addMonths(-1));
}

void DatePickerState::nextMonth()
{
    if (CanGoForward())
        Show(_shown.addMonths(1));
}

void DatePickerState::pick(int year, int month, int day)
{
    // Month 1 is February: (2024, 1, 29) is accepted, while (2023, 1, 29) is no valid date and is
    // ignored.
    const QDate picked(year, month + 1, day);
    if (!picked.isValid() || picked < First || picked > Last)
        return;
    // Set even when the day picked is the one already selected.
    _picked = true;
    if (picked != _selected) {
        _selected = picked;
        emit selectedChanged();
    }
    // _selected must be updated by now, because Show reads it to place the frame.
    if (FirstOfMonth(picked) != _shown)
        Show(FirstOfMonth(picked));
    Frame(picked);
}

bool DatePickerState::moveFrame(int key)
{
    // A day to either side, a week up or down.
    static constexpr std::pair<int, int> Steps[]
        = {{Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -7}, {Qt::Key_Down, 7}};
    const auto* step
        = std::find_if(std::begin(Steps), std::end(Steps), [key](const auto& each) { return each.first == key; });
    if (step == std::end(Steps))
        return false;
    // Stepping past either end stays on the end day, and the key still counts as handled.
    const QDate next = std::clamp(_framed.addDays(step->second), First, Last);
    pick(next.year(), next.month() - 1, next.day());
    return true;
}

void DatePickerState::pickFramed()
{
    // Matters after paging, when the frame can lie on a day that is not selected.
    pick(_framed.year(), _framed.month() - 1, _framed.day());
}

QString DatePickerState::FramedName() const
{
    return dayName(_framed.year(), _framed.month() - 1, _framed.day());
}

QString DatePickerState::dayName(int year, int month, int day)
{
    return Locale().toString(QDate(year, month + 1, day), Resx::AppResources::FormatDate());
}

// Expects the first day of a month, as the equality test below relies on it. With the selection
// elsewhere, a frame on 31 January goes to 28 February 2023, and on to 28 March, because the
// shortened day is what gets stored.
void DatePickerState::Show(QDate month)
{
    _shown = month;
    emit shownMonthChanged();
    // The frame stays in the month on view: on the picked day where it lies there, else on the same day of the
    // month, or its last where the month is shorter.
    if (FirstOfMonth(_selected) == month)
        Frame(_selected);
    else
        Frame(QDate(month.year(), month.month(), std::min(_framed.day(), month.daysInMonth())));
}

void DatePickerState::Frame(QDate day)
{
    if (day == _framed)
        return;
    _framed = day;
    emit framedChanged();
}

} // namespace Vontarel::Controls
