/*
 * Describes an issue as a table of editable fields and a list of display rows, both built once in
 * the constructor. The getters read the shared record at each call, so a row shows the current
 * value as soon as it is announced. An edit names a field by its key: CanEditField picks the right
 * that applies, and EditAsync or SetAsync hands the table to the shared record edit, which saves
 * through the table's update function. Changes made elsewhere arrive through the project records'
 * issueChanged signal and lead to the same announcement.
 */
#include "ViewModels/Issues/IssueDetailsViewModel.h"

#include "Client/IssuesClient.h"
#include "Client/ProjectsClient.h"
#include "Converters/NumberText.h"
#include "Converters/RoleConverters.h"
#include "Core/Errors.h"
#include "Messaging/MessageIds.h"
#include "ViewModels/Shared/ProjectRecords.h"

#include <algorithm>

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;
using Resx::AppResources;

namespace {

// One constant for the field, its row and CanEditField. The three must agree, or the respondent
// status would fall under the general edit right.
const QString RespondentStatusKey = QStringLiteral("RespondentStatus");

using AddToProject = Async<> (Client::ProjectsClient::*)(int, QString);

/// Appends a typed value to the project's list, once, and records it on the device; the server learns of it with
/// the issues that carry it.
Async<> AddChoiceAsync(Client::IVontarelClient* client, std::shared_ptr<Models::Project> project,
                       Models::TextList Models::Project::* list, AddToProject add, QString text)
{
    // A reference into the project itself, so the assignment below changes the list that everyone
    // sharing the project reads. The shared pointer taken by value keeps the project alive while
    // the coroutine is suspended.
    auto& values = (*project).*list;
    if (values && values->contains(text))
        co_return;
    // The list is extended before the wait on the device. A second call with the same text made
    // during that wait finds it listed and returns early. A project without a list starts from an
    // empty one, so typing "Urgent" gives a list with that single entry.
    QStringList extended = values.value_or(QStringList());
    extended.append(text);
    values = extended;
    co_await (client->Projects().*add)(project->Id, text);
}

} // namespace

// Both checks come before the first use of the records or the issue. The steps after them build on
// each other: the fields are made first, then the table that owns them, then the rows that refer
// to the table, and last the connection that can announce.
IssueDetailsViewModel::IssueDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                                             std::shared_ptr<Models::Issue> issue, QObject* parent)
    : DetailsViewModel(screen, parent)
    , _records(std::move(records))
{
    if (!_records)
        throw ArgumentError("project", "The issue details need the project.");
    if (!issue)
        throw ArgumentError("issue", "Issue may not be null.");
    const auto project = _records->Project();
    // Reads the project's users when it is called, not now, so the assignee lookup works on the
    // list as it stands at that moment. A project without users gives an empty list.
    const auto users = [project] { return project->Users.value_or(QList<std::shared_ptr<Models::ApplicationUser>>()); };

    // Completing an open issue asks its owner to verify it.
    auto respondent = StatusField<Models::Issue>(RespondentStatusKey, &AppResources::LabelRespondentStatus,
                                                 &Models::Issue::IssueRespondentStatus);
    // Wraps the writer that StatusField made. The capture copies that writer before the member is
    // replaced; calling respondent.Write from inside would call this wrapper again.
    respondent.Write = [write = respondent.Write](Models::Issue& record, const FieldValue& value) {
        // Has to be read before the write, since the rule depends on the step taken and not just
        // on the new value. Open to Complete moves the owner status to AwaitingVerification;
        // writing Complete over Complete leaves the owner status as it is. A refused write returns
        // before the owner status is touched.
        const auto before = record.IssueRespondentStatus;
        if (!write(record, value))
            return false;
        if (before == Vontarel::IssueStatusRespondent::Open
            && record.IssueRespondentStatus == Vontarel::IssueStatusRespondent::Complete)
            record.IssueOwnerStatus = Vontarel::IssueStatusEnum::AwaitingVerification;
        return true;
    };
    respondent.Choices = &SortedStatusWords<Vontarel::IssueStatusRespondent>;
    auto status = StatusField<Models::Issue>("Status", &AppResources::LabelStatus, &Models::Issue::IssueOwnerStatus);
    status.Choices = &SortedStatusWords<Vontarel::IssueStatusEnum>;
    // The assignee's company goes with the assignee.
    auto assignee = LookupField<Models::Issue, Models::ApplicationUser, QString>(
        "AssignedTo", &AppResources::LabelAssignedPerson, &Models::Issue::AssignedToIndividualEmail,
        &Models::Issue::AssignedToIndividualId, users, &Models::ApplicationUser::Email, &Models::ApplicationUser::Id,
        [](Models::Issue& record, const Models::ApplicationUser& user) {
            record.AssignedToCompanyId = user.CompanyModelId;
        });
    // The row and its editor carry different captions, so the editor's is set apart from the one
    // given to the field. The hours below do the same.
    assignee.EditorCaption = &AppResources::LabelAssignedTo;
    auto hours = NumberField<Models::Issue>("Hours", &AppResources::LabelEstimatedHours, &Models::Issue::Hours);
    hours.EditorCaption = &AppResources::LabelHours;

    // The save function keeps this raw pointer and not the view model, so the client has to
    // outlive the table.
    auto* client = &screen.Client;
    // Takes over the issue: the parameter is empty afterwards, and the code below reaches the
    // record through Issue(), which returns the table's item. ChoiceField already needs _records
    // and _screen, both set in the initialiser list.
    _table = {
        std::move(issue),
        {
            ChoiceField("Priority", &AppResources::LabelPriority, &AppResources::LabelNewPriority,
                        &Models::Issue::Priority, &Models::Project::IssuePriorities,
                        &Client::ProjectsClient::AddNewIssuePriorityAsync),
            ChoiceField("Category", &AppResources::LabelCategory, &AppResources::LabelNewCategory,
                        &Models::Issue::Category, &Models::Project::IssueCategories,
                        &Client::ProjectsClient::AddNewIssueCategoryAsync),
            status,
            TextField<Models::Issue>("Description", &AppResources::LabelDescription, &Models::Issue::IssueDescription),
            DateField<Models::Issue>("DueBy", &AppResources::LabelDueDate, &Models::Issue::DueBy),
            respondent,
            assignee,
            hours,
        },
        [client](std::shared_ptr<Models::Issue> record) { return client->Issues().UpdateAsync(record, false); },
        "There was an error updating the Issue."};
    using Self = IssueDetailsViewModel;
    // Must follow the filling of _table, which the editable rows are given. Each editable row's
    // key is also the key of a field in the table, so a key renamed in one place has to be renamed
    // in the other.
    _rows.SetRows({
        ReadOnlyRow(this, "IssueIdentifier", &AppResources::LabelIssueId, &Self::IssueIdentifier),
        EditableRow(this, _table, "Priority", &Self::Priority),
        EditableRow(this, _table, "Category", &Self::Category),
        EditableRow(this, _table, "Status", &Self::Status),
        EditableRow(this, _table, "Description", &Self::Description),
        EditableRow(this, _table, "DueBy", &Self::DueBy),
        ReadOnlyRow(this, "EnteredBy", &AppResources::LabelEnteredBy, &Self::EnteredBy),
        ReadOnlyRow(this, "DateEntered", &AppResources::LabelDateEntered, &Self::DateEntered),
        ReadOnlyRow(this, "LastOwnerEditBy", &AppResources::LabelLastOwnerEditBy, &Self::LastOwnerEditBy),
        ReadOnlyRow(this, "LastOwnerEdit", &AppResources::LabelLastOwnerEditDate, &Self::LastOwnerEdit),
        ReadOnlyRow(this, "ClosedBy", &AppResources::LabelClosedBy, &Self::ClosedBy),
        ReadOnlyRow(this, "ClosedDate", &AppResources::LabelDateClosed, &Self::ClosedDate, true),
        EditableRow(this, _table, RespondentStatusKey, &Self::RespondentStatus),
        ReadOnlyRow(this, "AssignedCompany", &AppResources::LabelAssignedCompany, &Self::AssignedCompany),
        EditableRow(this, _table, "AssignedTo", &Self::AssignedTo),
        EditableRow(this, _table, "Hours", &Self::Hours),
        ReadOnlyRow(this, "LastRespondentEditBy", &AppResources::LabelLastRespondentEditBy,
                    &Self::LastRespondentEditBy),
        ReadOnlyRow(this, "LastRespondentEditDate", &AppResources::LabelLastRespondentEditDate,
                    &Self::LastRespondentEditDate),
    });
    // Another page's save, or the synchronisation pass giving the issue its server id, changes the same record.
    connect(_records.get(), &ProjectRecords::issueChanged, this, [this](const std::shared_ptr<Models::Issue>& changed) {
        // Compares the pointers and not the ids: only a change to the very record shown here is
        // announced, which still holds when that record is given a new id.
        if (changed == Issue())
            Announce();
    });
    Logger::Info("Issue detail page loaded for issue {0}.", Issue()->Id);
}

IssueDetailsViewModel::~IssueDetailsViewModel() = default;

// Builds a field for one text member of the issue and one list of the project, both given as
// member pointers, so priority and category share the code. The reader, the writer and the choices
// capture these pointers and the project, but not the view model.
EditableField<Models::Issue> IssueDetailsViewModel::ChoiceField(const QString& key, QString (*caption)(),
                                                                QString (*newCaption)(),
                                                                QString Models::Issue::* member,
                                                                Models::TextList Models::Project::* list,
                                                                AddToProject add)
{
    const auto project = _records->Project();
    auto* client = &_screen.Client;
    EditableField<Models::Issue> field{key,
                                       caption,
                                       EditorKind::EditablePick,
                                       [member](const Models::Issue& record) { return FieldValue(record.*member); },
                                       [member](Models::Issue& record, const FieldValue& value) {
                                           // Whatever text the value carries is written, and the
                                           // write does not fail. Whether the text is in the
                                           // project's list is not asked here.
                                           record.*member = ChoiceText(value);
                                           return true;
                                       },
                                       [project, list] { return ((*project).*list).value_or(QStringList()); }};
    field.NewChoiceCaption = newCaption;
    // Joins a typed value to the project's list through AddChoiceAsync. Since the choices above
    // are read from the project at each call, the new value is offered the next time they are
    // asked for.
    field.ChoiceAdded = [client, project, list, add](QString text) {
        return AddChoiceAsync(client, project, list, add, std::move(text));
    };
    return field;
}

QString IssueDetailsViewModel::Title() const
{
    return AppResources::TitleIssueDetails();
}

QString IssueDetailsViewModel::DueBy() const
{
    return _screen.Dates.ShortFormatedDateTime(Issue()->DueBy);
}

QString IssueDetailsViewModel::DateEntered() const
{
    return _screen.Dates.LongFormatedDateTime(Issue()->EnteredDate);
}

// An issue that has no such date gives an empty text. ClosedDate and LastRespondentEditDate treat
// their dates the same way.
QString IssueDetailsViewModel::LastOwnerEdit() const
{
    return Issue()->LastOwnerEdit ? _screen.Dates.LongFormatedDateTime(*Issue()->LastOwnerEdit) : QString();
}

QString IssueDetailsViewModel::ClosedDate() const
{
    return Issue()->DateClosed ? _screen.Dates.LongFormatedDateTime(*Issue()->DateClosed) : QString();
}

QString IssueDetailsViewModel::LastRespondentEditDate() const
{
    return Issue()->LastRespondentEdit ? _screen.Dates.LongFormatedDateTime(*Issue()->LastRespondentEdit) : QString();
}

QString IssueDetailsViewModel::AssignedCompany() const
{
    // The record holds only the company's id, so the name is looked up at each read among the
    // companies of the signed-in account. Null entries are skipped.
    for (const auto& company : _screen.SignIn.GetUserAccountCompanies())
        if (company && company->Id == Issue()->AssignedToCompanyId)
            return company->CompanyName;
    return {};
}

QString IssueDetailsViewModel::Hours() const
{
    return Converters::FormatNumber(Issue()->Hours);
}

// Put together anew for each question, so that a right follows the current sign-in and not the one
// at construction.
Converters::IssueEditor IssueDetailsViewModel::Editor() const
{
    return {_screen.SignIn.GetUserInfo(), _screen.SignIn.GetUserAccountCompanies(),
            _screen.SignIn.GetUserCompanyUserIds()};
}

bool IssueDetailsViewModel::CanEdit() const
{
    return Converters::CanEditIfCreatedBy(Editor(), Issue()->EnteredById, Issue()->AssignedToIndividualId);
}

bool IssueDetailsViewModel::CanEditRespondentStatus() const
{
    return Converters::CanEditRespondentStatus(Editor(), Issue()->EnteredById, Issue()->AssignedToIndividualId);
}

bool IssueDetailsViewModel::CanEditField(const QString& key) const
{
    // The key decides between the two rights; every key other than the respondent status falls
    // under CanEdit.
    return key == RespondentStatusKey ? CanEditRespondentStatus() : CanEdit();
}

Async<EditOutcome> IssueDetailsViewModel::EditAsync(QString key)
{
    // No value is passed, which is what sets this apart from SetAsync: there the caller brings the
    // value, here the editor has to supply it.
    return EditRecordAsync(_table, std::move(key), std::nullopt, Messaging::MessageIds::IssueUpdated);
}

Async<EditOutcome> IssueDetailsViewModel::SetAsync(QString key, FieldValue value)
{
    return EditRecordAsync(_table, std::move(key), std::move(value), Messaging::MessageIds::IssueUpdated);
}

void IssueDetailsViewModel::addResponse()
{
    Logger::Info("Add response clicked on Issue {0}.", Issue()->Id);
    // The note form receives the shared issue record itself, not a copy or an id. The parent type
    // travels as an int because the page inputs are variants.
    _screen.Navigator.Push(App::Pages::AddNote, {{"project", QVariant::fromValue(_records)},
                                                 {"parentType", int(ParentEntityType::Issue)},
                                                 {"issue", QVariant::fromValue(Issue())}});
}

} // namespace Vontarel::ViewModels
