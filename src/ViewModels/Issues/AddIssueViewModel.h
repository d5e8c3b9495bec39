#pragma once
// The new-issue form of a project, a system, a sub-system or a task: the pick lists of the project, what the user
// picked or typed, and the attachments. Its save is the create form's: the four required inputs are checked in
// order and only the first one missing is told; the issue is created under its parent with the project's prefix
// as its identifier, which the server's replaces once it has the issue, and the attachments go to the issue.
//
// A typed priority wins over a picked one and joins the project's list on this device, once; a typed category only
// goes into the issue. The pick lists are the project's as the form opened. The hours are what the entry holds
// now: an emptied entry, or one that reads as no finite number, has none and is refused like too few hours.
#include "ViewModels/Files/CreateFormViewModel.h"
#include "ViewModels/Issues/IssueParent.h"

namespace Vontarel::ViewModels {

class ProjectRecords;

class AddIssueViewModel : public CreateFormViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the new-issue page")
    Q_PROPERTY(QStringList priorities READ Priorities CONSTANT)
    Q_PROPERTY(QStringList categories READ Categories CONSTANT)
    Q_PROPERTY(QStringList statuses READ Statuses CONSTANT)
    Q_PROPERTY(QStringList users READ Users CONSTANT)
    // A picker's entry: the index of the value in its list, -1 while nothing is picked. Writing an index outside
    // the list changes nothing.
    Q_PROPERTY(int priorityIndex READ PriorityIndex WRITE PickPriority NOTIFY priorityChanged)
    Q_PROPERTY(int categoryIndex READ CategoryIndex WRITE PickCategory NOTIFY categoryChanged)
    Q_PROPERTY(int statusIndex READ StatusIndex WRITE PickStatus NOTIFY statusChanged)
    Q_PROPERTY(int assigneeIndex READ AssigneeIndex WRITE PickAssignee NOTIFY assignedToChanged)
    Q_PROPERTY(QString newPriority READ NewPriority WRITE SetNewPriority NOTIFY newPriorityChanged)
    Q_PROPERTY(QString newCategory READ NewCategory WRITE SetNewCategory NOTIFY newCategoryChanged)
    Q_PROPERTY(QString description READ Description WRITE SetDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString dueDateText READ DueDateText NOTIFY dueDateChanged)
    /// The hours as typed; they are the number the text reads as, none for any other text.
    Q_PROPERTY(QString hoursText READ HoursText WRITE SetHoursText NOTIFY hoursTextChanged)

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
    QStringList Categories() const { return _categories; }
    /// The owner statuses in words, in alphabetical order.
    QStringList Statuses() const { return _statuses; }
    /// The e-mail addresses of the project's users as they are now, in the project's order.
    QStringList Users() const;

    QString Priority() const { return _priority; }
    void SetPriority(const QString& priority);
    QString NewPriority() const { return _newPriority; }
    void SetNewPriority(const QString& priority);
    QString Category() const { return _category; }
    void SetCategory(const QString& category);
    QString NewCategory() const { return _newCategory; }
    void SetNewCategory(const QString& category);
    QString Description() const { return _description; }
    void SetDescription(const QString& description);
    /// One of the statuses, in words.
    QString Status() const { return _status; }
    void SetStatus(const QString& status);
    /// The assignee's e-mail address. Setting it also takes the id and the company of the first project user
    /// with that address, every time; an address that no user has leaves neither.
    QString AssignedTo() const { return _assignedTo; }
    void SetAssignedTo(const QString& email);
    QString AssignedToId() const { return _assignedToId; }
    int AssignedToCompanyId() const { return _assignedToCompanyId; }
    Models::DateTime DueDate() const { return _dueDate; }
    void SetDueDate(Models::DateTime dueDate);
    QString DueDateText() const;
    /// None while the entry holds no finite number.
    std::optional<double> Hours() const { return _hours; }
    QString HoursText() const { return _hoursText; }
    void SetHoursText(const QString& text);

    int PriorityIndex() const { return _priorities.indexOf(_priority); }
    void PickPriority(int index);
    int CategoryIndex() const { return _categories.indexOf(_category); }
    void PickCategory(int index);
    int StatusIndex() const { return _statuses.indexOf(_status); }
    void PickStatus(int index);
    int AssigneeIndex() const { return Users().indexOf(_assignedTo); }
    void PickAssignee(int index);

    /// Adds the priority to the project's list, which stays in alphabetical order; the form's own list stays
    /// as it opened.
    void AddNewPriority(const QString& priority);

    /// Opens the date editor on the due date.
    Q_INVOKABLE void editDueDate();
    Async<> EditDueDateAsync();

signals:
    void priorityChanged();
    void newPriorityChanged();
    void categoryChanged();
    void newCategoryChanged();
    void descriptionChanged();
    void statusChanged();
    void assignedToChanged();
    void dueDateChanged();
    void hoursTextChanged();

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
    QStringList _categories;
    QStringList _statuses;
    QString _priority;
    QString _newPriority;
    QString _category;
    QString _newCategory;
    QString _description;
    QString _status;
    QString _assignedTo;
    QString _assignedToId;
    int _assignedToCompanyId = 0;
    Models::DateTime _dueDate;
    std::optional<double> _hours;
    QString _hoursText;
};

} // namespace Vontarel::ViewModels
