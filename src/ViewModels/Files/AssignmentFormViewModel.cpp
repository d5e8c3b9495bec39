#include "ViewModels/Files/AssignmentFormViewModel.h"

#include "Converters/NumberText.h"
#include "Core/Text.h"
#include "Resx/AppResources.h"

#include <cmath>

namespace Vontarel::ViewModels {

using Resx::AppResources;

namespace {

constexpr int DaysUntilDue = 7;
/// The fewest hours a task or an issue may be planned with.
constexpr double MinimumHours = 0.01;

} // namespace

AssignmentFormViewModel::AssignmentFormViewModel(ScreenContext screen, AttachmentOwner owner,
                                                 std::shared_ptr<Models::Project> project, QStringList categories,
                                                 QStringList statuses, double hours, QObject* parent)
    : CreateFormViewModel(screen, owner, parent)
    , _project(std::move(project))
    , _categories(std::move(categories))
    , _statuses(std::move(statuses))
    , _dueDate(Models::DateTime::FromTicks(Models::DateTime::UtcNow().Ticks()
                                           + DaysUntilDue * Models::DateTime::TicksPerDay))
    , _hours(hours)
    , _hoursText(Converters::FormatNumber(hours))
{
}

AssignmentFormViewModel::~AssignmentFormViewModel() = default;

QStringList AssignmentFormViewModel::Users() const
{
    QStringList emails;
    for (const auto& user : _project->Users.value_or(QList<std::shared_ptr<Models::ApplicationUser>>()))
        emails.append(user ? user->Email : QString());
    return emails;
}

void AssignmentFormViewModel::SetCategory(const QString& category)
{
    SetProperty(_category, category, &AssignmentFormViewModel::categoryChanged);
}

void AssignmentFormViewModel::SetNewCategory(const QString& category)
{
    SetProperty(_newCategory, category, &AssignmentFormViewModel::newCategoryChanged);
}

void AssignmentFormViewModel::SetDescription(const QString& description)
{
    SetProperty(_description, description, &AssignmentFormViewModel::descriptionChanged);
}

void AssignmentFormViewModel::SetStatus(const QString& status)
{
    SetProperty(_status, status, &AssignmentFormViewModel::statusChanged);
}

void AssignmentFormViewModel::SetAssignedTo(const QString& email)
{
    SetProperty(_assignedTo, email, &AssignmentFormViewModel::assignedToChanged);
    // Taken again at every pick: the project's users may have changed since.
    std::shared_ptr<Models::ApplicationUser> assignee;
    for (const auto& user : _project->Users.value_or(QList<std::shared_ptr<Models::ApplicationUser>>()))
        if (user && IsSameText(user->Email, email)) {
            assignee = user;
            break;
        }
    _assignedToId = assignee ? assignee->Id : QString();
    _assignedToCompanyId = assignee ? assignee->CompanyModelId : 0;
}

void AssignmentFormViewModel::SetDueDate(Models::DateTime dueDate)
{
    SetProperty(_dueDate, dueDate, &AssignmentFormViewModel::dueDateChanged);
}

QString AssignmentFormViewModel::DueDateText() const
{
    return _screen.Dates.ShortFormatedDateTime(_dueDate);
}

void AssignmentFormViewModel::SetHoursText(const QString& text)
{
    SetProperty(_hoursText, text, &AssignmentFormViewModel::hoursTextChanged);
    _hours = Converters::ParseNumber(text);
}

void AssignmentFormViewModel::PickCategory(int index)
{
    if (index >= 0 && index < _categories.size())
        SetCategory(_categories.at(index));
}

void AssignmentFormViewModel::PickStatus(int index)
{
    if (index >= 0 && index < _statuses.size())
        SetStatus(_statuses.at(index));
}

void AssignmentFormViewModel::PickAssignee(int index)
{
    const QStringList users = Users();
    if (index >= 0 && index < users.size())
        SetAssignedTo(users.at(index));
}

void AssignmentFormViewModel::editDueDate()
{
    SafeFireAndForget(EditDueDateAsync());
}

Async<> AssignmentFormViewModel::EditDueDateAsync()
{
    const QPointer self(this);
    const ScreenContext screen = _screen;
    const auto answer = co_await screen.Dialogs.EditDateAsync(_dueDate, AppResources::TitleEdit(),
                                                              AppResources::LabelDueDate(), screen.ProjectZone());
    if (self && answer)
        self->SetDueDate(answer->NewDate);
}

QString AssignmentFormViewModel::TypedOrPicked(const QString& typed, const QString& picked)
{
    return IsBlank(typed) ? picked : typed;
}

QString AssignmentFormViewModel::MissingInput(const std::function<QString()>& missingOwn) const
{
    if (IsBlank(_description))
        return AppResources::ErrorDescriptionRequired();
    if (!_statuses.contains(_status))
        return AppResources::ErrorStatusRequired();
    if (IsBlank(_assignedTo))
        return AppResources::ErrorAssignedToRequired();
    if (missingOwn)
        if (QString missing = missingOwn(); !missing.isEmpty())
            return missing;
    if (!_hours || !std::isfinite(*_hours) || *_hours < MinimumHours)
        return AppResources::ErrorHoursMinimumError();
    return {};
}

} // namespace Vontarel::ViewModels
