#pragma once
// The details tab of one task: its category, status and description above its tables, then nine fields. The
// status is the one field edited here, through the one field edit, within the task's right (TaskRights); a kept
// status is saved twice, the second time with the stamp of who edited last, and announced as "TaskUpdated", so
// that the work groups count it and the work list shows it. A kept edit of one of the tables stamps the task the
// same way and saves it once more.
#include "Converters/IssueRights.h"
#include "ViewModels/Shared/CommonFields.h"
#include "ViewModels/Shared/DetailsViewModel.h"
#include "ViewModels/Work/TableViewModel.h"

namespace Vontarel::ViewModels {

class ProjectRecords;

class WorkDetailsViewModel : public DetailsViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the task details page")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString category READ Category NOTIFY recordChanged)
    Q_PROPERTY(QString description READ Description NOTIFY recordChanged)
    Q_PROPERTY(QString statusText READ StatusText NOTIFY recordChanged)
    Q_PROPERTY(QColor statusColor READ StatusColor NOTIFY recordChanged)
    Q_PROPERTY(QColor statusTextColor READ StatusTextColor NOTIFY recordChanged)
    Q_PROPERTY(bool canEditStatus READ CanEditStatus NOTIFY rightsChanged)
    Q_PROPERTY(bool canAddIssue READ CanAddIssue CONSTANT)
    Q_PROPERTY(QList<Vontarel::ViewModels::TableViewModel*> tables READ Tables CONSTANT)

public:
    /// The key of the status in edit().
    static inline const QString StatusKey = QStringLiteral("Status");

    WorkDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                         std::shared_ptr<Models::Task> task, QString title, QObject* parent = nullptr);
    ~WorkDetailsViewModel() override;

    const std::shared_ptr<Models::Task>& Task() const { return _table.Item; }

    /// The caption of the tab: the title of the work list the task was opened from.
    QString Title() const { return _title; }
    QString Category() const { return Task()->TaskCategory; }
    /// As written, line breaks kept.
    QString Description() const { return Task()->TaskDescription; }
    /// The status in words, as its editor offers it: "In Progress"; a number for one that has no member.
    QString Status() const { return StatusWords(Task()->TaskStatus); }
    /// The status as the string table words it, and its colours.
    QString StatusText() const;
    QColor StatusColor() const;
    QColor StatusTextColor() const;
    QString AssignedTo() const { return Task()->AssignedToEmail; }
    QString DateDue() const;
    QString Hours() const;
    QString EnteredBy() const { return Task()->EnteredByEmail; }
    QString DateEntered() const;
    QString LastEditBy() const { return Task()->LastEditByEmail; }
    QString LastEdit() const;
    QString CompletedBy() const { return Task()->MarkedCompleteByEmail; }
    QString CompletedDate() const;

    /// The status, and the tables' cells, for whoever is signed in now.
    bool CanEdit() const override;
    bool CanEditStatus() const { return CanEdit(); }
    /// Whether Add Issue shows: to all but a plain guest, as signed in when the tab opened.
    bool CanAddIssue() const { return _canAddIssue; }
    /// One per table of the task, by position; the right to edit them is the one of the user who opened the tab.
    QList<TableViewModel*> Tables() const { return _tables; }

    Async<EditOutcome> EditAsync(QString key) override;
    /// Saves the status as its editor would, without asking.
    Async<EditOutcome> SetStatusAsync(Vontarel::TaskStatus status);
    /// Stamps the task as edited now by the signed-in user and saves it, handling its failures as every save does,
    /// for nobody waits for it: a stamp that nothing kept comes off again.
    Async<> UpdateTaskLastModifiedAsync();

    /// Opens the status's editor and saves the answer; does nothing for a user who may not change it.
    Q_INVOKABLE void editStatus() { edit(StatusKey); }
    /// Opens the new-issue form with the task as the parent.
    Q_INVOKABLE void addIssue();
    /// Opens the new-note form with the task as the parent.
    Q_INVOKABLE void addNote();

private:
    Converters::IssueEditor Editor() const;
    QVariantMap ChildInputs() const;

    std::shared_ptr<ProjectRecords> _records;
    QString _title;
    FieldTable<Models::Task> _table;
    bool _canAddIssue = false;
    QList<TableViewModel*> _tables;
};

} // namespace Vontarel::ViewModels
