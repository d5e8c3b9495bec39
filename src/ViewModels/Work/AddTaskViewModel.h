#pragma once
// The new-task form of a project, a system or a sub-system: the pick lists of the project, what the user picked
// or typed, and the attachments. Its save is the create form's: the four required inputs are checked in order and
// only the first one missing is told; the task is created under its parent, listed as belonging to the parent's
// place in the project, and the attachments go to the task.
//
// A typed category wins over a picked one. The categories offered are those the project's tasks have as the form
// opened. The hours are what the entry holds now: an emptied entry, or one that reads as no finite number, has
// none and is refused like too few hours, never saved as an earlier value.
#include "ViewModels/Files/CreateFormViewModel.h"
#include "ViewModels/Issues/IssueParent.h"

namespace Vontarel::ViewModels {

class ProjectRecords;

class AddTaskViewModel : public CreateFormViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the new-task page")
    Q_PROPERTY(QStringList categories READ Categories CONSTANT)
    Q_PROPERTY(QStringList statuses READ Statuses CONSTANT)
    Q_PROPERTY(QStringList users READ Users CONSTANT)
    // A picker's entry: the index of the value in its list, -1 while nothing is picked. Writing an index outside
    // the list changes nothing.
    Q_PROPERTY(int categoryIndex READ CategoryIndex WRITE PickCategory NOTIFY categoryChanged)
    Q_PROPERTY(int statusIndex READ StatusIndex WRITE PickStatus NOTIFY statusChanged)
    Q_PROPERTY(int assigneeIndex READ AssigneeIndex WRITE PickAssignee NOTIFY assignedToChanged)
    Q_PROPERTY(QString newCategory READ NewCategory WRITE SetNewCategory NOTIFY newCategoryChanged)
    Q_PROPERTY(QString description READ Description WRITE SetDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString dueDateText READ DueDateText NOTIFY dueDateChanged)
    /// The hours as typed; they are the number the text reads as, none for any other text.
    Q_PROPERTY(QString hoursText READ HoursText WRITE SetHoursText NOTIFY hoursTextChanged)

public:
    /// Fails naming "project" when there is no project, and naming the parent when the record of its type is
    /// missing. The record passed for the other type is not kept. A parent type other than a project, a system or
    /// a sub-system has the id 0, and its save fails.
    AddTaskViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                     Converters::ParentEntityType parentType, std::shared_ptr<Models::SubSystem> subSystem,
                     std::shared_ptr<Models::System> system, QObject* parent = nullptr);
    ~AddTaskViewModel() override;

    const IssueParent& Parent() const { return _parent; }
    Converters::ParentEntityType ParentType() const { return _parent.Type; }
    int ParentId() const;

    /// The project's task categories, each once in the order they first come, blanks left out.
    QStringList Categories() const { return _categories; }
    /// The task statuses in words, in alphabetical order.
    QStringList Statuses() const { return _statuses; }
    /// The e-mail addresses of the project's users as they are now, in the project's order.
    QStringList Users() const;

    QString Category() const { return _category; }
    void SetCategory(const QString& category);
    QString NewCategory() const { return _newCategory; }
    void SetNewCategory(const QString& category);
    QString Description() const { return _description; }
    void SetDescription(const QString& description);
    /// One of the statuses, in words.
    QString Status() const { return _status; }
    void SetStatus(const QString& status);
    /// The assignee's e-mail address. Setting it also takes the id of the first project user with that address,
    /// every time; an address that no user has clears it.
    QString AssignedTo() const { return _assignedTo; }
    void SetAssignedTo(const QString& email);
    QString AssignedToId() const { return _assignedToId; }
    Models::DateTime DueDate() const { return _dueDate; }
    void SetDueDate(Models::DateTime dueDate);
    QString DueDateText() const;
    /// None while the entry holds no finite number.
    std::optional<double> Hours() const { return _hours; }
    QString HoursText() const { return _hoursText; }
    void SetHoursText(const QString& text);

    int CategoryIndex() const { return _categories.indexOf(_category); }
    void PickCategory(int index);
    int StatusIndex() const { return _statuses.indexOf(_status); }
    void PickStatus(int index);
    int AssigneeIndex() const { return Users().indexOf(_assignedTo); }
    void PickAssignee(int index);

    /// Opens the date editor on the due date.
    Q_INVOKABLE void editDueDate();
    Async<> EditDueDateAsync();

signals:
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
    AddTaskViewModel(ScreenContext screen, IssueParent taskParent, QObject* parent);

    /// The first required input that is missing or out of range, as the user is told of it; empty when none is.
    QString MissingInput() const;
    /// Lists the task under its parent's place and creates it there; none when neither the server nor the store
    /// took it.
    static Async<std::shared_ptr<Models::Task>> CreateTaskAsync(ScreenContext screen, IssueParent parent,
                                                                std::shared_ptr<Models::Task> task);
    QString CreateFailureLog() const;

    IssueParent _parent;
    QStringList _categories;
    QStringList _statuses;
    QString _category;
    QString _newCategory;
    QString _description;
    QString _status;
    QString _assignedTo;
    QString _assignedToId;
    Models::DateTime _dueDate;
    std::optional<double> _hours;
    QString _hoursText;
};

} // namespace Vontarel::ViewModels
