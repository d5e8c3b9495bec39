#include "Controls/DatePickerState.h"

#include "Resx/AppResources.h"

#include <algorithm>

namespace Vontarel::Controls {

namespace {

const QDate First(DatePickerState::FirstYear, 1, 1);
const QDate Last(DatePickerState::LastYear, 12, 31);

QDate FirstOfMonth(QDate day)
{
    return {day.year(), day.month(), 1};
}

} // namespace

DatePickerState::DatePickerState(QDate day, QObject* parent)
    : QObject(parent)
    , _selected(day.isValid() ? std::clamp(day, First, Last) : First)
{
    _shown = FirstOfMonth(_selected);
}

QLocale DatePickerState::Locale()
{
    return {QLocale::English, QLocale::UnitedStates};
}

QString DatePickerState::MonthTitle() const
{
    return Locale().toString(_shown, QStringLiteral("MMMM yyyy"));
}

bool DatePickerState::CanGoBack() const
{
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
    const QDate picked(year, month + 1, day);
    if (!picked.isValid() || picked < First || picked > Last)
        return;
    _picked = true;
    if (picked != _selected) {
        _selected = picked;
        emit selectedChanged();
    }
    if (FirstOfMonth(picked) != _shown)
        Show(FirstOfMonth(picked));
}

QString DatePickerState::dayName(int year, int month, int day)
{
    return Locale().toString(QDate(year, month + 1, day), Resx::AppResources::FormatDate());
}

void DatePickerState::Show(QDate month)
{
    _shown = month;
    emit shownMonthChanged();
}

} // namespace Vontarel::Controls
