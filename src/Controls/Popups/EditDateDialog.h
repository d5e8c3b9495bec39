#pragma once

// Edits one due date with a month calendar. It opens on the day the project's zone shows, and Save keeps a newly
// picked day as DueDates.h says. The day it opened on, picked or not, is no change: Save then reports the
// opening moment to the tick, time of day included.

#include "Controls/DatePickerState.h"
#include "Controls/Popups/DialogEventArgs.h"
#include "Controls/Popups/PopupPage.h"

#include <QTimeZone>

namespace Vontarel::Controls {

class PopupStack;

class EditDateDialog : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ Label CONSTANT)
    Q_PROPERTY(Vontarel::Controls::DatePickerState* calendar READ Calendar CONSTANT)

public:
    using PopupPage::PopupPage;

    /// `zone` is the project's time zone.
    static EditDateDialog* Create(PopupStack& popups, const Models::DateTime& date, const QString& title,
                                  const QString& label, const QTimeZone& zone);

    const QString& Label() const { return _label; }
    DatePickerState* Calendar() const { return _calendar; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel() { Answer(CloseClicked); }

    Event<DateChangedEventArgs> SaveClicked{"SaveClicked of EditDateDialog"};
    Event<> CloseClicked{"CloseClicked of EditDateDialog"};

protected:
    void Dismiss() override { cancel(); }

private:
    Models::DateTime _original;
    QTimeZone _zone;
    QDate _shownDay;
    QString _label;
    DatePickerState* _calendar = nullptr;
};

} // namespace Vontarel::Controls
