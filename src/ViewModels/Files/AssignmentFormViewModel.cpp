#include "ViewModels/Files/AssignmentFormViewModel.h"

#include "Converters/NumberText.h"
#include "Core/Text.h"
#include "Resx/AppResources.h"
#include "ViewModels/Files/FormInputs.h"

namespace Vontarel::ViewModels {

using Resx::AppResources;

AssignmentFormViewModel::AssignmentFormViewModel(ScreenContext screen, AttachmentOwner owner,
                                                 std::shared_ptr<Models::Project> project, QStringList categories,
                                                 QStringList statuses, double defaultHours, QObject* parent)
    : CreateFormViewModel(screen, owner, parent)
    , _project(std::move(project))
    , _categories(std::move(categories))
    , _statuses(std::move(statuses))
    , _dueDate(DefaultDueDate())
    , _hours(defaultHours)
    , _hoursText(Converters::FormatNumber(defaultHours))
{
}

QStringList AssignmentFormViewModel::Users() const
{
    return UserEmails(*_project);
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
    const auto user = UserWithEmail(*_project, email);
    _assignedToId = user ? user->Id : QString();
    _assignedToCompanyId = user ? user->CompanyModelId : 0;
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
    const auto picked = co_await PickDueDateAsync(_screen, _dueDate);
    if (self && picked)
        self->SetDueDate(*picked);
}

QString AssignmentFormViewModel::MissingAssignment(bool statusKnown) const
{
    if (IsBlank(_description))
        return AppResources::ErrorDescriptionRequired();
    if (!statusKnown)
        return AppResources::ErrorStatusRequired();
    if (IsBlank(_assignedTo))
        return AppResources::ErrorAssignedToRequired();
    return {};
}

QString AssignmentFormViewModel::ChosenCategory() const
{
    return TypedOrPicked(_newCategory, _category);
}

} // namespace Vontarel::ViewModels
