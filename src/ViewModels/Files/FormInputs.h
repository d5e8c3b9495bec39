#pragma once
// What the new-issue and new-task forms take alike from the user: an assignee among the project's users, a typed
// value over a picked one, a due date that starts a week ahead and is picked in the date editor, and the hours.
#include "Models/Records.h"
#include "ViewModels/Shared/ScreenContext.h"

namespace Vontarel::ViewModels {

/// The e-mail addresses of the project's users as they are now, in the project's order.
QStringList UserEmails(const Models::Project& project);

/// The first of the project's users with exactly that address; none when nobody has it.
std::shared_ptr<Models::ApplicationUser> UserWithEmail(const Models::Project& project, const QString& email);

/// The typed value when there is one, else the picked one.
QString TypedOrPicked(const QString& typed, const QString& picked);

/// Whether a form's hours may be saved: a finite number of at least a hundredth. An emptied entry, or one that
/// reads as no number, has none and is refused, never saved as an earlier value.
bool AreEnoughHours(std::optional<double> hours);

/// Where a new form's due date starts: seven days from now.
Models::DateTime DefaultDueDate();

/// The date editor opened on the due date, in the project's zone: the date picked, none when cancelled.
Async<std::optional<Models::DateTime>> PickDueDateAsync(ScreenContext screen, Models::DateTime dueDate);

} // namespace Vontarel::ViewModels
