#pragma once
// What the view models ask of the user, and how they leave a page: small interfaces that the shell implements
// over the popup stack and its navigator, and that tests drive directly.
#include "Controls/Popups/DialogEventArgs.h"
#include "Core/Async.h"
#include "Models/Records.h"

#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace Vontarel::ViewModels {

class ProjectRecords;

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
    /// Ends when the message is on screen; `closed` runs once the user has closed it.
    virtual Async<> ShowMessageAsync(QString message, QString title, std::function<void()> closed = {}) = 0;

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
};

class INavigator
{
public:
    virtual ~INavigator() = default;

    /// Ends when the login page is on screen.
    virtual Async<> ShowLoginAsync() = 0;
    /// Shows the project's tab page; `busy`, the download's dialog if any, closes once the page is shown.
    virtual Async<> OpenProjectAsync(std::shared_ptr<ProjectRecords> project, std::unique_ptr<IBusy> busy) = 0;
    virtual void OpenSystem(std::shared_ptr<ProjectRecords> project, std::shared_ptr<Models::System> system) = 0;
    virtual void OpenSubSystem(std::shared_ptr<ProjectRecords> project, std::shared_ptr<Models::SubSystem> subSystem)
        = 0;
};

} // namespace Vontarel::ViewModels
