/*
 * Checks the form, builds a task from it and hands the create form the steps and texts it needs to
 * store the task and its files. The public constructor checks the parent first and delegates to
 * the private one, which feeds the project's categories, status words and default hours to the
 * base form. The steps hold copies of the screen and the parent, not a pointer to this object, so
 * creating the task reads nothing from the form.
 */
#include "ViewModels/Work/AddTaskViewModel.h"

#include "Client/TasksClient.h"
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

// `MakeParent`, `ParentId` and the id given to the base form all go by this test, and
// `CreateTaskAsync` has a case for each type it accepts; a type added here needs one there.
bool TakesTasks(ParentEntityType type)
{
    return type == ParentEntityType::Project || type == ParentEntityType::System || type == ParentEntityType::SubSystem;
}

IssueParent MakeParent(const std::shared_ptr<ProjectRecords>& records, ParentEntityType type,
                       std::shared_ptr<Models::SubSystem> subSystem, std::shared_ptr<Models::System> system)
{
    // Has to come before the private constructor runs: that one dereferences the project in its
    // initializers, ahead of any check in its body.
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
    // A project without a worklist counts as one with an empty list. Tasks in "Pump", "", "Valve",
    // "Pump" give "Pump", "Valve"; the match is case-sensitive, so "pump" would be listed as well.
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

// Base classes are built before members, so `taskParent` is still whole while the base form's
// arguments read it, and is moved only afterwards. `ParentId` cannot be called there, as `_parent`
// does not exist yet.
AddTaskViewModel::AddTaskViewModel(ScreenContext screen, IssueParent taskParent, QObject* parent)
    : AssignmentFormViewModel(screen, {taskParent.Type, TakesTasks(taskParent.Type) ? taskParent.Id() : 0},
                              taskParent.Project, CategoriesOf(*taskParent.Project), SortedStatusWords<TaskStatus>(),
                              taskParent.Project->DefaultTaskHours, parent)
    , _parent(std::move(taskParent))
{
    SetNavBarTitle(AppResources::TitleAddTask());
}

AddTaskViewModel::~AddTaskViewModel() = default;

int AddTaskViewModel::ParentId() const
{
    return TakesTasks(_parent.Type) ? _parent.Id() : 0;
}

QString AddTaskViewModel::CancelLog() const
{
    return Format("Cancel new task clicked on {0} {1}.", _parent.TypeName(), ParentId());
}

QString AddTaskViewModel::MissingInput() const
{
    // Whether the status word names a status goes into the assignment check, which comes before
    // the hours. `SaveFormAsync` dereferences both status and hours once this answer is empty.
    if (QString missing = MissingAssignment(StatusNamed<TaskStatus>(Status()).has_value()); !missing.isEmpty())
        return missing;
    if (!HasHours())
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

// Static, with parameters taken by value: they live in the coroutine's frame and last across each
// `co_await`, whatever becomes of the form.
Async<std::shared_ptr<Task>> AddTaskViewModel::CreateTaskAsync(ScreenContext screen, IssueParent parent,
                                                               std::shared_ptr<Task> task)
{
    // Set before the request, so that the task is sent with its place already in it.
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
    task->TaskDescription = Description();
    task->TaskCategory = ChosenCategory();
    task->TaskStatus = *StatusNamed<TaskStatus>(Status());
    task->AssignedToEmail = AssignedTo();
    task->AssignedToId = AssignedToId();
    task->DueDate = DueDate();
    task->Hours = *Hours();

    const IssueParent parent = _parent;
    const int companyId = parent.Project->CompanyModelId;
    CreateSteps<Task> steps;
    steps.EntityWord = AppResources::EntityTask();
    steps.Item = task;
    // A plain lambda, not a coroutine: its captures are copied into the parameters of
    // `CreateTaskAsync`, so they need not outlive the call.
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
