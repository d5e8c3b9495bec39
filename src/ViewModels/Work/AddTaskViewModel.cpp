#include "ViewModels/Work/AddTaskViewModel.h"

#include "Client/TasksClient.h"
#include "Converters/NumberText.h"
#include "Core/Errors.h"
#include "Logging/Logger.h"
#include "Messaging/MessageIds.h"
#include "Resx/AppResources.h"
#include "ViewModels/Files/FormInputs.h"
#include "ViewModels/Shared/CommonFields.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;
using Models::Task;
using Resx::AppResources;

namespace {

bool TakesTasks(ParentEntityType type)
{
    return type == ParentEntityType::Project || type == ParentEntityType::System || type == ParentEntityType::SubSystem;
}

IssueParent MakeParent(const std::shared_ptr<ProjectRecords>& records, ParentEntityType type,
                       std::shared_ptr<Models::SubSystem> subSystem, std::shared_ptr<Models::System> system)
{
    if (!records || !records->Project())
        throw ArgumentError("project", "Project is required.");
    IssueParent parent = IssueParent::Of(type, records->Project(), std::move(system), std::move(subSystem));
    if (TakesTasks(type))
        parent.CheckPresent();
    return parent;
}

/// The categories of the project's tasks, each once, in the order they first come; blanks left out.
QStringList CategoriesOf(const Models::Project& project)
{
    QStringList categories;
    for (const auto& task : project.Worklist.value_or(QList<std::shared_ptr<Task>>()))
        if (task && !IsBlank(task->TaskCategory) && !categories.contains(task->TaskCategory))
            categories.append(task->TaskCategory);
    return categories;
}

} // namespace

AddTaskViewModel::AddTaskViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                                   ParentEntityType parentType, std::shared_ptr<Models::SubSystem> subSystem,
                                   std::shared_ptr<Models::System> system, QObject* parent)
    : AddTaskViewModel(screen, MakeParent(records, parentType, std::move(subSystem), std::move(system)), parent)
{
}

AddTaskViewModel::AddTaskViewModel(ScreenContext screen, IssueParent taskParent, QObject* parent)
    : CreateFormViewModel(screen, {taskParent.Type, TakesTasks(taskParent.Type) ? taskParent.Id() : 0}, parent)
    , _parent(std::move(taskParent))
    , _categories(CategoriesOf(*_parent.Project))
    , _statuses(SortedStatusWords<TaskStatus>())
    , _dueDate(DefaultDueDate())
    , _hours(_parent.Project->DefaultTaskHours)
    , _hoursText(Converters::FormatNumber(_parent.Project->DefaultTaskHours))
{
    SetNavBarTitle(AppResources::TitleAddTask());
}

AddTaskViewModel::~AddTaskViewModel() = default;

int AddTaskViewModel::ParentId() const
{
    return TakesTasks(_parent.Type) ? _parent.Id() : 0;
}

QStringList AddTaskViewModel::Users() const
{
    return UserEmails(*_parent.Project);
}

void AddTaskViewModel::SetCategory(const QString& category)
{
    SetProperty(_category, category, &AddTaskViewModel::categoryChanged);
}

void AddTaskViewModel::SetNewCategory(const QString& category)
{
    SetProperty(_newCategory, category, &AddTaskViewModel::newCategoryChanged);
}

void AddTaskViewModel::SetDescription(const QString& description)
{
    SetProperty(_description, description, &AddTaskViewModel::descriptionChanged);
}

void AddTaskViewModel::SetStatus(const QString& status)
{
    SetProperty(_status, status, &AddTaskViewModel::statusChanged);
}

void AddTaskViewModel::SetAssignedTo(const QString& email)
{
    SetProperty(_assignedTo, email, &AddTaskViewModel::assignedToChanged);
    // Taken again at every pick: the project's users may have changed since.
    const auto user = UserWithEmail(*_parent.Project, email);
    _assignedToId = user ? user->Id : QString();
}

void AddTaskViewModel::SetDueDate(Models::DateTime dueDate)
{
    SetProperty(_dueDate, dueDate, &AddTaskViewModel::dueDateChanged);
}

QString AddTaskViewModel::DueDateText() const
{
    return _screen.Dates.ShortFormatedDateTime(_dueDate);
}

void AddTaskViewModel::SetHoursText(const QString& text)
{
    SetProperty(_hoursText, text, &AddTaskViewModel::hoursTextChanged);
    _hours = Converters::ParseNumber(text);
}

void AddTaskViewModel::PickCategory(int index)
{
    if (index >= 0 && index < _categories.size())
        SetCategory(_categories.at(index));
}

void AddTaskViewModel::PickStatus(int index)
{
    if (index >= 0 && index < _statuses.size())
        SetStatus(_statuses.at(index));
}

void AddTaskViewModel::PickAssignee(int index)
{
    const QStringList users = Users();
    if (index >= 0 && index < users.size())
        SetAssignedTo(users.at(index));
}

void AddTaskViewModel::editDueDate()
{
    SafeFireAndForget(EditDueDateAsync());
}

Async<> AddTaskViewModel::EditDueDateAsync()
{
    const QPointer self(this);
    const auto picked = co_await PickDueDateAsync(_screen, _dueDate);
    if (self && picked)
        self->SetDueDate(*picked);
}

QString AddTaskViewModel::CancelLog() const
{
    return Format("Cancel new task clicked on {0} {1}.", _parent.TypeName(), ParentId());
}

QString AddTaskViewModel::MissingInput() const
{
    if (IsBlank(_description))
        return AppResources::ErrorDescriptionRequired();
    if (!StatusNamed<TaskStatus>(_status))
        return AppResources::ErrorStatusRequired();
    if (IsBlank(_assignedTo))
        return AppResources::ErrorAssignedToRequired();
    if (!AreEnoughHours(_hours))
        return AppResources::ErrorHoursMinimumError();
    return {};
}

QString AddTaskViewModel::CreateFailureLog() const
{
    switch (_parent.Type) {
    case ParentEntityType::Project:
        return Format("There was an error creating a task on project {0}.", ParentId());
    case ParentEntityType::System:
        return Format("There was an error creating a task on system {0}.", ParentId());
    case ParentEntityType::SubSystem:
        return Format("There was an error creating a task on sub system {0}.", ParentId());
    default:
        return Format("There was an error creating a task on {0} {1}.", _parent.TypeName(), ParentId());
    }
}

Async<std::shared_ptr<Task>> AddTaskViewModel::CreateTaskAsync(ScreenContext screen, IssueParent parent,
                                                               std::shared_ptr<Task> task)
{
    task->AssociatedWith = co_await PlaceOfAsync(screen, parent);
    auto& tasks = screen.Client.Tasks();
    switch (parent.Type) {
    case ParentEntityType::SubSystem:
        co_return co_await tasks.AddToSubSystemAsync(task, parent.SubSystem->Id, false);
    case ParentEntityType::Project:
        co_return co_await tasks.AddToProjectAsync(task, parent.Project->Id, false);
    case ParentEntityType::System:
        co_return co_await tasks.AddToSystemAsync(task, parent.System->Id, false);
    default:
        throw Error("Unrecognized parent type for creating task.");
    }
}

Async<bool> AddTaskViewModel::SaveFormAsync()
{
    const ScreenContext screen = _screen;
    if (const QString missing = MissingInput(); !missing.isEmpty()) {
        co_await screen.Dialogs.ShowMessageAsync(missing, AppResources::TitleError());
        co_return false;
    }
    Logger::Info("Save new task clicked on {0} {1}.", _parent.TypeName(), ParentId());

    // The client stamps who entered it, when, and under which parent.
    auto task = std::make_shared<Task>();
    task->TaskDescription = _description;
    task->TaskCategory = TypedOrPicked(_newCategory, _category);
    task->TaskStatus = *StatusNamed<TaskStatus>(_status);
    task->AssignedToEmail = _assignedTo;
    task->AssignedToId = _assignedToId;
    task->DueDate = _dueDate;
    task->Hours = *_hours;

    const IssueParent parent = _parent;
    const int companyId = parent.Project->CompanyModelId;
    CreateSteps<Task> steps;
    steps.EntityWord = AppResources::EntityTask();
    steps.Item = task;
    steps.Create
        = [screen, parent](std::shared_ptr<Task> item) { return CreateTaskAsync(screen, parent, std::move(item)); };
    steps.AttachTo = [companyId](const Task& created) {
        return Attachments::UploadTarget{ParentEntityType::Task, created.Id, companyId};
    };
    steps.Files = &Task::Files;
    steps.Added = Messaging::MessageIds::TaskAdded;
    steps.CreateFailureLog = CreateFailureLog();
    steps.CreateError = AppResources::ErrorCreatingTask();
    steps.UploadFailure = AppResources::LabelAddingFile();
    co_return co_await CreateAsync(std::move(steps));
}

} // namespace Vontarel::ViewModels
