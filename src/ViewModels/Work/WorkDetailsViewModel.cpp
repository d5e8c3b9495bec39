#include "ViewModels/Work/WorkDetailsViewModel.h"

#include "Client/ApiNotAuthorizedException.h"
#include "Client/TasksClient.h"
#include "Converters/NumberText.h"
#include "Converters/RoleConverters.h"
#include "Converters/StatusConverters.h"
#include "Core/Errors.h"
#include "Messaging/MessageIds.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Shared/Stamps.h"
#include "ViewModels/Work/TaskRights.h"

#include <algorithm>

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;
using Resx::AppResources;

namespace {

/// The stamp after a kept edit, watched as every save is: a refused sign-in is reported once for the whole app.
Async<> StampWatchedAsync(Client::IVontarelClient* client, App::SignInState* signIn, SignInPrompt* prompt,
                          std::shared_ptr<Models::Task> task)
{
    const QString failureLog = Format("Error updating task {0}.", task->Id);
    if (Refused(co_await StampTaskAsync(client, *signIn, std::move(task), failureLog)))
        co_await prompt->NotAuthorizedAsync();
}

/// A status is saved, and once it is kept the task is stamped and saved again. The status stands from then on,
/// whatever becomes of the stamp: the server or the device has taken it, and putting it back would show a status
/// that is not the one kept.
Async<bool> SaveStatusAsync(Client::IVontarelClient* client, App::SignInState* signIn, SignInPrompt* prompt,
                            std::shared_ptr<Models::Task> task)
{
    // The status and its stamp are one change: the end of a session waits for both.
    const Client::WriteOrder::Running running = client->Writes().Begin();
    if (!co_await client->Tasks().UpdateAsync(task, false))
        co_return false;
    co_await StampWatchedAsync(client, signIn, prompt, std::move(task));
    co_return true;
}

} // namespace

WorkDetailsViewModel::WorkDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                                           std::shared_ptr<Models::Task> task, QString title, QObject* parent)
    : DetailsViewModel(screen, parent)
    , _records(std::move(records))
    , _title(std::move(title))
{
    if (!_records)
        throw ArgumentError("project", "The task details need the project.");
    if (!task)
        throw ArgumentError("task", "Cannot edit a null task.");

    auto status = StatusField<Models::Task>(StatusKey, &AppResources::LabelStatus, &Models::Task::TaskStatus);
    status.Choices = &SortedStatusWords<Vontarel::TaskStatus>;
    auto* client = &screen.Client;
    auto* signIn = &screen.SignIn;
    auto* prompt = &screen.Prompt;
    _table = {std::move(task),
              {status},
              [client, signIn, prompt](std::shared_ptr<Models::Task> record) {
                  return SaveStatusAsync(client, signIn, prompt, std::move(record));
              },
              "There was an error updating the Task."};
    using Self = WorkDetailsViewModel;
    _rows.SetRows({
        ReadOnlyRow(this, "AssignedTo", &AppResources::LabelAssignedTo, &Self::AssignedTo),
        ReadOnlyRow(this, "DueDate", &AppResources::LabelDueDate, &Self::DateDue),
        ReadOnlyRow(this, "Hours", &AppResources::LabelHours, &Self::Hours),
        ReadOnlyRow(this, "EnteredBy", &AppResources::LabelEnteredBy, &Self::EnteredBy),
        ReadOnlyRow(this, "DateEntered", &AppResources::LabelDateEntered, &Self::DateEntered),
        ReadOnlyRow(this, "LastEditBy", &AppResources::LabelLastEditBy, &Self::LastEditBy),
        ReadOnlyRow(this, "LastEdit", &AppResources::LabelLastEditDate, &Self::LastEdit),
        ReadOnlyRow(this, "CompletedBy", &AppResources::LabelMarkedCompletedBy, &Self::CompletedBy),
        ReadOnlyRow(this, "DateCompleted", &AppResources::LabelDateCompleted, &Self::CompletedDate),
    });
    _canAddIssue = Converters::ParentTypeAndUserRoleToVisible(ParentEntityType::Task, _screen.Role());

    // One right for all of the task's tables, one for their descriptions, and the tables in the order of their
    // positions.
    const bool canEditTables = CanEdit();
    const bool canEditDescriptions = CanEditTableDescription(Editor(), Task()->AssignedToId);
    QList<std::pair<std::shared_ptr<Models::Table>, qsizetype>> tables;
    for (const auto& table : Task()->Tables.value_or(QList<std::shared_ptr<Models::Table>>()))
        if (table)
            tables.append({table, tables.size()});
    std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) {
        return a.first->Position != b.first->Position ? a.first->Position < b.first->Position : a.second < b.second;
    });
    for (const auto& [table, place] : tables) {
        auto* model = new TableViewModel(_screen, table, canEditTables, canEditDescriptions, this);
        connect(model, &TableViewModel::edited, this, [this] { SafeFireAndForget(UpdateTaskLastModifiedAsync()); });
        _tables.append(model);
    }

    // Another page's save, or the synchronisation pass giving the task its server id, changes the same record.
    connect(_records.get(), &ProjectRecords::taskChanged, this, [this](const std::shared_ptr<Models::Task>& changed) {
        if (changed == Task())
            Announce();
    });
    Logger::Info("Work detail page loaded for task {0}.", Task()->Id);
}

WorkDetailsViewModel::~WorkDetailsViewModel() = default;

QString WorkDetailsViewModel::StatusText() const
{
    return Converters::TaskStatusToText(Status());
}

QColor WorkDetailsViewModel::StatusColor() const
{
    return Converters::TaskStatusToColor(Status());
}

QColor WorkDetailsViewModel::StatusTextColor() const
{
    return Converters::TaskStatusToTextColor(Status());
}

QString WorkDetailsViewModel::DateDue() const
{
    return _screen.Dates.ShortFormatedDateTime(Task()->DueDate);
}

QString WorkDetailsViewModel::Hours() const
{
    return Converters::FormatNumber(Task()->Hours);
}

QString WorkDetailsViewModel::DateEntered() const
{
    return _screen.Dates.ShortFormatedDateTime(Task()->EnteredDate);
}

QString WorkDetailsViewModel::LastEdit() const
{
    return Task()->LastEdit ? _screen.Dates.LongFormatedDateTime(*Task()->LastEdit) : QString();
}

QString WorkDetailsViewModel::CompletedDate() const
{
    return Task()->DateCompleted ? _screen.Dates.ShortFormatedDateTime(*Task()->DateCompleted) : QString();
}

Converters::IssueEditor WorkDetailsViewModel::Editor() const
{
    return {_screen.SignIn.GetUserInfo(), _screen.SignIn.GetUserAccountCompanies(),
            _screen.SignIn.GetUserCompanyUserIds()};
}

bool WorkDetailsViewModel::CanEdit() const
{
    return CanEditTask(Editor(), Task()->AssignedToId);
}

Async<EditOutcome> WorkDetailsViewModel::EditAsync(QString key)
{
    return EditRecordAsync(_table, std::move(key), std::nullopt, Messaging::MessageIds::TaskUpdated);
}

Async<EditOutcome> WorkDetailsViewModel::SetStatusAsync(Vontarel::TaskStatus status)
{
    return EditRecordAsync(_table, StatusKey, FieldValue(StatusWords(status)), Messaging::MessageIds::TaskUpdated);
}

Async<> WorkDetailsViewModel::UpdateTaskLastModifiedAsync()
{
    // Nothing of this view model is touched after the wait but through the announcer, which outlives it.
    const auto announce = Announcer();
    co_await StampWatchedAsync(&_screen.Client, &_screen.SignIn, &_screen.Prompt, Task());
    announce();
}

QVariantMap WorkDetailsViewModel::ChildInputs() const
{
    return {{"project", QVariant::fromValue(_records)},
            {"parentType", int(ParentEntityType::Task)},
            {"task", QVariant::fromValue(Task())}};
}

void WorkDetailsViewModel::addIssue()
{
    Logger::Info("Add issue button clicked on task {0}.", Task()->Id);
    _screen.Navigator.Push(App::Pages::AddIssue, ChildInputs());
}

void WorkDetailsViewModel::addNote()
{
    Logger::Info("Add note button clicked on task {0}.", Task()->Id);
    _screen.Navigator.Push(App::Pages::AddNote, ChildInputs());
}

} // namespace Vontarel::ViewModels
