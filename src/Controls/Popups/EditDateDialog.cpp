#include "Controls/Popups/EditDateDialog.h"

#include "Controls/Popups/PopupStack.h"
#include "Converters/DueDates.h"

namespace Vontarel::Controls {

EditDateDialog* EditDateDialog::Create(PopupStack& popups, const Models::DateTime& date, const QString& title,
                                       const QString& label, const QTimeZone& zone)
{
    return popups.Create<EditDateDialog>("EditDateDialogView", [&](EditDateDialog& dialog) {
        dialog._original = date;
        dialog._zone = zone;
        // A date the server never set shows no day: the calendar opens on today, and any day picked is a change.
        const bool unset = date == Models::DateTime();
        dialog._shownDay = unset ? QDate() : Converters::ShownDay(date, zone);
        dialog.SetDialogTitle(title);
        dialog._label = label;
        dialog._calendar = new DatePickerState(
            unset ? QDateTime::currentDateTimeUtc().toTimeZone(zone).date() : dialog._shownDay, &dialog);
    });
}

void EditDateDialog::save()
{
    const QDate picked = _calendar->Selected();
    const bool changed = _calendar->IsPicked() && picked != _shownDay;
    Answer(SaveClicked, DateChangedEventArgs{_original, changed ? Converters::StoredDay(picked, _zone) : _original});
}

} // namespace Vontarel::Controls
