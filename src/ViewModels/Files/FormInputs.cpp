/*
 * Small helpers, without state of their own, that turn form input into values fit for a record: an
 * assignee, a text, the hours and a due date.
 */
#include "ViewModels/Files/FormInputs.h"

#include "Core/Text.h"
#include "Resx/AppResources.h"

#include <cmath>

namespace Vontarel::ViewModels {

namespace {

constexpr int DaysUntilDue = 7;
/// The fewest hours a task or an issue may be planned with.
constexpr double MinimumHours = 0.01;

} // namespace

QStringList UserEmails(const Models::Project& project)
{
    QStringList emails;
    // A null user adds an empty string, so that each position still matches the one in the
    // project's list. A project without a list gives no addresses.
    for (const auto& user : project.Users.value_or(QList<std::shared_ptr<Models::ApplicationUser>>()))
        emails.append(user ? user->Email : QString());
    return emails;
}

std::shared_ptr<Models::ApplicationUser> UserWithEmail(const Models::Project& project, const QString& email)
{
    for (const auto& user : project.Users.value_or(QList<std::shared_ptr<Models::ApplicationUser>>()))
        if (user && IsSameText(user->Email, email))
            return user;
    return nullptr;
}

QString TypedOrPicked(const QString& typed, const QString& picked)
{
    return IsBlank(typed) ? picked : typed;
}

bool AreEnoughHours(std::optional<double> hours)
{
    // Infinity would pass the comparison, hence the test for a finite number. 0.01 is accepted;
    // 0.009 and an empty value are not.
    return hours && std::isfinite(*hours) && *hours >= MinimumHours;
}

Models::DateTime DefaultDueDate()
{
    // Whole days are added in ticks, which keeps the UTC time of day: noon on the 1st gives noon
    // on the 8th.
    return Models::DateTime::FromTicks(Models::DateTime::UtcNow().Ticks()
                                       + DaysUntilDue * Models::DateTime::TicksPerDay);
}

Async<std::optional<Models::DateTime>> PickDueDateAsync(ScreenContext screen, Models::DateTime dueDate)
{
    const auto answer = co_await screen.Dialogs.EditDateAsync(dueDate, Resx::AppResources::TitleEdit(),
                                                              Resx::AppResources::LabelDueDate(), screen.ProjectZone());
    if (!answer)
        co_return std::nullopt;
    co_return answer->NewDate;
}

} // namespace Vontarel::ViewModels
