/*
 * Turns the filled-in form into an Issue record and hands its creation to the base form as a set
 * of steps. Both constructors end in one resolved IssueParent, from which the category and
 * priority lists, the default hours and the identifier prefix are read. A save runs in a fixed
 * order: check the inputs, check the sign-in, fill the record, add a typed priority to the
 * project's list, then pass the steps to CreateAsync. The create step is CreateIssueAsync, which
 * picks the client call by the type of the parent.
 */
#include "ViewModels/Issues/AddIssueViewModel.h"

#include "Client/IssuesClient.h"
#include "Client/ProjectsClient.h"
#include "Core/Errors.h"
#include "Logging/Logger.h"
#include "Messaging/MessageIds.h"
#include "Resx/AppResources.h"
#include "ViewModels/Files/FormInputs.h"
#include "ViewModels/Shared/CommonFields.h"
#include "ViewModels/Shared/ProjectRecords.h"

#include <QMetaEnum>

#include <algorithm>

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;
using Models::Issue;
using Resx::AppResources;

namespace {

// Resolves the constructor's loose records into one checked parent. It runs while the delegating
// constructor's arguments are built, so a missing project or parent record throws before the base
// form reads the project. The sub-system comes before the system here, but IssueParent::Of takes
// the system first.
IssueParent MakeParent(const std::shared_ptr<ProjectRecords>& records, ParentEntityType type,
                       std::shared_ptr<Models::SubSystem> subSystem, std::shared_ptr<Models::System> system,
                       std::shared_ptr<Models::Task> task)
{
    if (!records || !records->Project())
        throw ArgumentError("project", "Project is required.");
    IssueParent parent
        = IssueParent::Of(type, records->Project(), std::move(system), std::move(subSystem), std::move(task));
    parent.CheckPresent();
    return parent;
}

/// The project's entries that say something, in its order.
QStringList Offered(const Models::TextList& list)
{
    QStringList offered;
    for (const QString& entry : list.value_or(QStringList()))
        if (!IsBlank(entry))
            offered.append(entry);
    return offered;
}

} // namespace

AddIssueViewModel::AddIssueViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                                     ParentEntityType parentType, std::shared_ptr<Models::SubSystem> subSystem,
                                     std::shared_ptr<Models::System> system, std::shared_ptr<Models::Task> task,
                                     QObject* parent)
    : AddIssueViewModel(screen, records,
                        MakeParent(records, parentType, std::move(subSystem), std::move(system), std::move(task)),
                        parent)
{
}

// The order of initialisation matters. The base class reads issueParent first, while it is still
// whole; only then is it moved into _parent. From there on the project must be reached through
// _parent, as _priorities does, and that works because _parent is declared before _priorities in
// the class.
AddIssueViewModel::AddIssueViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                                     IssueParent issueParent, QObject* parent)
    : AssignmentFormViewModel(screen, {issueParent.Type, issueParent.Id()}, issueParent.Project,
                              Offered(issueParent.Project->IssueCategories), SortedStatusWords<IssueStatusEnum>(),
                              issueParent.Project->DefaultIssueHours, parent)
    , _records(std::move(records))
    , _parent(std::move(issueParent))
    , _priorities(Offered(_parent.Project->IssuePriorities))
{
    SetNavBarTitle(AppResources::TitleAddIssue());
}

AddIssueViewModel::~AddIssueViewModel() = default;

void AddIssueViewModel::SetPriority(const QString& priority)
{
    SetProperty(_priority, priority, &AddIssueViewModel::priorityChanged);
}

void AddIssueViewModel::SetNewPriority(const QString& priority)
{
    SetProperty(_newPriority, priority, &AddIssueViewModel::newPriorityChanged);
}

void AddIssueViewModel::PickPriority(int index)
{
    // PriorityIndex gives -1 while nothing is picked, so writing that value back leaves the
    // priority as it was.
    if (index >= 0 && index < _priorities.size())
        SetPriority(_priorities.at(index));
}

void AddIssueViewModel::AddNewPriority(const QString& priority)
{
    // A project without a list gets one: the typed priority is never lost.
    QStringList priorities = _parent.Project->IssuePriorities.value_or(QStringList());
    // Neither blanks nor duplicates are filtered here. SaveFormAsync does that before it calls,
    // and another caller has to do the same.
    priorities.append(priority);
    SortTexts(priorities);
    _parent.Project->IssuePriorities = priorities;
}

QString AddIssueViewModel::CancelLog() const
{
    return Format("Cancel new issue clicked on {0} {1}.", _parent.TypeName(), ParentId());
}

// SaveFormAsync dereferences the parsed status and the hours without testing them again, so the
// checks on both must stay here and must run before the record is filled.
QString AddIssueViewModel::MissingInput() const
{
    if (QString missing = MissingAssignment(StatusNamed<IssueStatusEnum>(Status()).has_value()); !missing.isEmpty())
        return missing;
    // Either priority is enough: a typed one with nothing picked passes, and so does a picked one
    // with the text box left blank.
    if (IsBlank(_newPriority) && IsBlank(_priority))
        return AppResources::ErrorPriorityRequired();
    if (!HoursGiven())
        return AppResources::ErrorHoursRequired();
    return {};
}

QString AddIssueViewModel::CreateFailureLog() const
{
    switch (_parent.Type) {
    case ParentEntityType::Project:
        return Format("There was an error creating an issue on project {0}.", ParentId());
    case ParentEntityType::System:
        return Format("There was an error creating an issue on system {0}.", ParentId());
    case ParentEntityType::SubSystem:
        return Format("There was an error creating an issue on sub system {0}.", ParentId());
    case ParentEntityType::Task:
        return Format("There was an error creating an issue on task {0}.", ParentId());
    default:
        return Format("There was an error creating an issue on {0} {1}.", _parent.TypeName(), ParentId());
    }
}

// Static, with its arguments taken by value: the coroutine frame holds its own copies, so nothing
// is read from the form's members after a suspension.
Async<std::shared_ptr<Issue>> AddIssueViewModel::CreateIssueAsync(ScreenContext screen, IssueParent parent,
                                                                  QString newPriority, std::shared_ptr<Issue> issue)
{
    // The device keeps a typed priority for the project even when the issue then fails.
    if (!IsBlank(newPriority))
        co_await screen.Client.Projects().AddNewIssuePriorityAsync(parent.Project->Id, newPriority);
    issue->AssociatedWith = co_await PlaceOfAsync(screen, parent);

    auto& issues = screen.Client.Issues();
    switch (parent.Type) {
    case ParentEntityType::SubSystem:
        co_return co_await issues.AddToSubSystemAsync(issue, parent.Id(), false);
    case ParentEntityType::Project:
        co_return co_await issues.AddToProjectAsync(issue, parent.Id(), false);
    case ParentEntityType::System:
        co_return co_await issues.AddToSystemAsync(issue, parent.Id(), false);
    // The ids are tried in the order sub-system, project, system, and 0 means not set. A task with
    // SubSystemId 7 and ProjectId 3 passes 7 as the sub-system and leaves the other two empty.
    case ParentEntityType::Task: {
        // The issue names exactly one parent of the task, the nearest; a task with none takes no issue.
        const Models::Task& task = *parent.Task;
        std::optional<int> subSystemId, projectId, systemId;
        if (task.SubSystemId != 0)
            subSystemId = task.SubSystemId;
        else if (task.ProjectId != 0)
            projectId = task.ProjectId;
        else if (task.SystemId != 0)
            systemId = task.SystemId;
        co_return co_await issues.AddToTaskAsync(issue, parent.Id(), false, subSystemId, projectId, systemId);
    }
    default:
        throw Error("Unrecognized type for issue creation.");
    }
}

// Returns false without creating anything when an input is missing or nobody is signed in;
// otherwise the result is that of CreateAsync.
Async<bool> AddIssueViewModel::SaveFormAsync()
{
    const ScreenContext screen = _screen;
    if (const QString missing = MissingInput(); !missing.isEmpty()) {
        co_await screen.Dialogs.ShowMessageAsync(missing, AppResources::TitleError());
        co_return false;
    }
    Logger::Info("Save new issue clicked on {0} {1}.", _parent.TypeName(), ParentId());

    const auto user = screen.SignIn.GetUserInfo();
    if (!user) {
        co_await screen.Prompt.NotAuthorizedAsync();
        co_return false;
    }
    auto issue = std::make_shared<Issue>();
    issue->Priority = TypedOrPicked(_newPriority, _priority);
    issue->IssueDescription = Description();
    // Dereferenced without a test, as are the hours below: MissingInput has already turned away a
    // status that names no value and hours that are not given.
    issue->IssueOwnerStatus = *StatusNamed<IssueStatusEnum>(Status());
    issue->DueBy = DueDate();
    issue->Hours = *Hours();
    issue->AssignedToIndividualEmail = AssignedTo();
    issue->AssignedToIndividualId = AssignedToId();
    issue->AssignedToCompanyId = AssignedToCompanyId();
    issue->EnteredByEmail = user->Email;
    issue->EnteredById = user->Id;
    issue->EnteredDate = Models::DateTime::UtcNow();
    // Shown until the server gives the issue its number.
    issue->IssueIdentifier = IssuePrefix();
    issue->Category = ChosenCategory();

    // A priority the project lists already, after a save that failed say, is not listed twice.
    const bool listed = _parent.Project->IssuePriorities.value_or(QStringList()).contains(_newPriority);
    // A null string stands for "nothing to add", both for the test below and for CreateIssueAsync,
    // which skips a blank one. With Low and High listed, typing "Urgent" adds it, while typing
    // "High" gives null here and leaves the list alone. The comparison is case-sensitive, so
    // "high" would count as new.
    const QString newPriority = IsBlank(_newPriority) || listed ? QString() : _newPriority;
    if (!newPriority.isNull())
        AddNewPriority(newPriority);

    // Local copies for the steps' lambdas, which therefore capture neither this nor its members.
    const IssueParent parent = _parent;
    const int companyId = parent.Project->CompanyModelId;
    CreateSteps<Issue> steps;
    steps.EntityWord = AppResources::EntityIssue();
    steps.Item = issue;
    // A plain lambda that returns the coroutine, not a coroutine itself. The captures are copied
    // into the frame of CreateIssueAsync, so that frame does not depend on this lambda object
    // still existing.
    steps.Create = [screen, parent, newPriority](std::shared_ptr<Issue> item) {
        return CreateIssueAsync(screen, parent, newPriority, std::move(item));
    };
    // The issue's id is not set in this method, so the upload target is worked out from the
    // created issue when it is passed in, instead of being captured now.
    steps.AttachTo = [companyId](const Issue& created) {
        return Attachments::UploadTarget{ParentEntityType::Issue, created.Id, companyId};
    };
    steps.Files = &Issue::Files;
    steps.Added = Messaging::MessageIds::IssueAdded;
    steps.CreateFailureLog = CreateFailureLog();
    steps.CreateError = AppResources::ErrorCreatingIssue();
    steps.UploadFailure = AppResources::LabelAddingFile();
    co_return co_await CreateAsync(std::move(steps));
}

} // namespace Vontarel::ViewModels
