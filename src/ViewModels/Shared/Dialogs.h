#pragma once
// What the view models ask of the user: a small interface that the shell implements over the popup stack, and
// that tests drive directly. Pages are opened through App::INavigator.
#include "Controls/Popups/DialogEventArgs.h"
#include "Core/Async.h"
#include "Models/Records.h"

#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace Vontarel::ViewModels {

/// A busy dialog on screen. Destroying the handle closes exactly that dialog, whatever else is open by then.
class IBusy
{
public:
    virtual ~IBusy() = default;
};

class IDialogs
{
public:
    virtual ~IDialogs() = default;

    virtual std::unique_ptr<IBusy> ShowBusy(const QString& title, const QString& label) = 0;
    /// Ends when the message is on screen; `closed` runs once the user has closed it. A blank `button` gives the
    /// dialog's own caption.
    virtual Async<> ShowMessageAsync(QString message, QString title, std::function<void()> closed = {},
                                     QString button = {})
        = 0;
    /// Ends when the picture viewer is on screen; the user closes it.
    virtual Async<> ShowPictureAsync(QString path) = 0;

    // The editors end with the user's answer: none when the user cancelled.
    virtual Async<std::optional<Controls::TextChangedEventArgs>> EditTextAsync(QString text, QString title,
                                                                               QString label)
        = 0;
    virtual Async<std::optional<Controls::DoubleChangedEventArgs>> EditNumberAsync(double value, QString title,
                                                                                   QString label)
        = 0;
    /// `zone` is the project's: the day it shows is the day offered.
    virtual Async<std::optional<Controls::DateChangedEventArgs>> EditDateAsync(Models::DateTime date, QString title,
                                                                               QString label, QTimeZone zone)
        = 0;
    virtual Async<std::optional<Controls::PicklistChangedEventArgs>> PickAsync(QString value, QStringList items,
                                                                               QString title, QString label)
        = 0;
    /// The pick list with an entry for a value the list lacks, captioned `newItemLabel`; a typed value comes back
    /// marked new.
    virtual Async<std::optional<Controls::PicklistChangedEventArgs>>
    PickOrNewAsync(QString value, QStringList items, QString title, QString label, QString newItemLabel) = 0;
};

} // namespace Vontarel::ViewModels
