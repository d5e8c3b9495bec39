#pragma once
// The details tab of one issue: its eighteen fields, eight of them edited through the one field edit, each within
// its own right (who may edit what is IssueRights). A save announces every row and every right, since a save may
// change more than its field: a respondent who completes an open issue puts it to Awaiting Verification, and the
// client stamps who edited last. Every kept save is announced as "IssueUpdated", so that the list rows and the
// tab page's title follow it.
#include "Client/ProjectsClient.h"
#include "Converters/IssueRights.h"
#include "ViewModels/Shared/CommonFields.h"
#include "ViewModels/Shared/DetailsViewModel.h"

namespace Vontarel::ViewModels {

class ProjectRecords;

class IssueDetailsViewModel : public DetailsViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the issue details page")
    Q_PROPERTY(QString title READ Title CONSTANT)

public:
    IssueDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                          std::shared_ptr<Models::Issue> issue, QObject* parent = nullptr);
    ~IssueDetailsViewModel() override;

    const std::shared_ptr<Models::Issue>& Issue() const { return _table.Item; }

    QString Title() const;
    QString IssueIdentifier() const { return Issue()->IssueIdentifier; }
    QString Priority() const { return Issue()->Priority; }
    QString Category() const { return Issue()->Category; }
    QString Status() const { return StatusWords(Issue()->IssueOwnerStatus); }
    /// As written, line breaks kept.
    QString Description() const { return Issue()->IssueDescription; }
    QString DueBy() const;
    QString EnteredBy() const { return Issue()->EnteredByEmail; }
    QString DateEntered() const;
    QString LastOwnerEditBy() const { return Issue()->LastOwnerEditByEmail; }
    QString LastOwnerEdit() const;
    QString ClosedBy() const { return Issue()->ClosedByEmail; }
    QString ClosedDate() const;
    QString RespondentStatus() const { return StatusWords(Issue()->IssueRespondentStatus); }
    /// The name of the assigned company among the account's; empty when it is not one of them.
    QString AssignedCompany() const;
    QString AssignedTo() const { return Issue()->AssignedToIndividualEmail; }
    QString Hours() const;
    QString LastRespondentEditBy() const { return Issue()->LastRespondentEditByEmail; }
    QString LastRespondentEditDate() const;

    /// Every field but the respondent status, for whoever is signed in now.
    bool CanEdit() const override;
    bool CanEditRespondentStatus() const;
    bool CanEditField(const QString& key) const override;

    Async<EditOutcome> EditAsync(QString key) override;
    /// Saves `value` into the row `key` as its editor would, without asking: a NewChoice for a typed priority or
    /// category, the words of a status.
    Async<EditOutcome> SetAsync(QString key, FieldValue value);

    /// Opens the new-note form for the issue's response.
    Q_INVOKABLE void addResponse();

private:
    Converters::IssueEditor Editor() const;
    /// The priority or category field: a pick from the project's list, or a value typed as new, which then joins
    /// the list on the device.
    using AddToProject = Async<> (Client::ProjectsClient::*)(int, QString);
    EditableField<Models::Issue> ChoiceField(const QString& key, QString (*caption)(), QString (*newCaption)(),
                                             QString Models::Issue::* member, Models::TextList Models::Project::* list,
                                             AddToProject add);

    std::shared_ptr<ProjectRecords> _records;
    FieldTable<Models::Issue> _table;
};

} // namespace Vontarel::ViewModels
