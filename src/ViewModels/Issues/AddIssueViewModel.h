#pragma once
// The new-issue form of a project, a system, a sub-system or a task: the pick lists of the project, what the user
// picked or typed, and the attachments. Its save is the create form's: the four required inputs are checked in
// order and only the first one missing is told; the issue is created under its parent with the project's prefix
// as its identifier, which the server's replaces once it has the issue, and the attachments go to the issue.
//
// A typed priority wins over a picked one and joins the project's list on this device, once; a typed category only
// goes into the issue. The pick lists are the project's as the form opened.
#include "ViewModels/Files/AssignmentFormViewModel.h"
#include "ViewModels/Issues/IssueParent.h"

namespace Vontarel::ViewModels {

class ProjectRecords;

class AddIssueViewModel : public AssignmentFormViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the new-issue page")
    Q_PROPERTY(QStringList priorities READ Priorities CONSTANT)
    // The index of the priority in its list, -1 while nothing is picked. Writing an index outside the list changes
    // nothing.
    Q_PROPERTY(int priorityIndex READ PriorityIndex WRITE PickPriority NOTIFY priorityChanged)
    Q_PROPERTY(QString newPriority READ NewPriority WRITE SetNewPriority NOTIFY newPriorityChanged)

public:
    /// Fails naming "project" when there is no project, and naming the parent when the record of its type is
    /// missing. The records passed for other types are not kept.
    AddIssueViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                      Converters::ParentEntityType parentType, std::shared_ptr<Models::SubSystem> subSystem,
                      std::shared_ptr<Models::System> system, std::shared_ptr<Models::Task> task,
                      QObject* parent = nullptr);
    ~AddIssueViewModel() override;

    const IssueParent& Parent() const { return _parent; }
    Converters::ParentEntityType ParentType() const { return _parent.Type; }
    /// The parent's id; 0 for a type that has no issues.
    int ParentId() const { return _parent.Id(); }
    int ProjectId() const { return _parent.Project->Id; }
    QString IssuePrefix() const { return _parent.Project->IssuePrefix; }

    QStringList Priorities() const { return _priorities; }
    QString Priority() const { return _priority; }
    void SetPriority(const QString& priority);
    QString NewPriority() const { return _newPriority; }
    void SetNewPriority(const QString& priority);
    int PriorityIndex() const { return _priorities.indexOf(_priority); }
    void PickPriority(int index);

    /// Adds the priority to the project's list, which stays in alphabetical order; the form's own list stays
    /// as it opened.
    void AddNewPriority(const QString& priority);

signals:
    void priorityChanged();
    void newPriorityChanged();

protected:
    Async<bool> SaveFormAsync() override;
    QString CancelLog() const override;

private:
    AddIssueViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records, IssueParent issueParent,
                      QObject* parent);

    /// The first required input that is missing or out of range, as the user is told of it; empty when none is.
    QString MissingInput() const;
    /// Keeps a typed priority on the device, then creates the issue under its parent; none when neither the
    /// server nor the store took it.
    static Async<std::shared_ptr<Models::Issue>> CreateIssueAsync(ScreenContext screen, IssueParent parent,
                                                                  QString newPriority,
                                                                  std::shared_ptr<Models::Issue> issue);
    QString CreateFailureLog() const;

    std::shared_ptr<ProjectRecords> _records;
    IssueParent _parent;
    QStringList _priorities;
    QString _priority;
    QString _newPriority;
};

} // namespace Vontarel::ViewModels
