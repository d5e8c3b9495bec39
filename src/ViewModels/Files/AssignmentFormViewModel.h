#pragma once
// The inputs that the new-issue and new-task forms share: a category picked or typed, a description, a status, an
// assignee among the project's users, a due date that starts a week ahead, and the hours.
//
// The hours are what the entry holds now: an emptied entry, or one that reads as no finite number, has none, which
// a form's check refuses, never saving an earlier value instead. A new issue takes any number of hours; a new task
// asks for at least a hundredth.
#include "ViewModels/Files/CreateFormViewModel.h"

namespace Vontarel::ViewModels {

class AssignmentFormViewModel : public CreateFormViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the new-issue and new-task forms")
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
    Q_PROPERTY(QString hoursText READ HoursText WRITE SetHoursText NOTIFY hoursTextChanged)

public:
    /// The fewest hours a task may be planned with.
    static constexpr double MinimumHours = 0.01;

    /// The statuses in words, as the form offers them.
    AssignmentFormViewModel(ScreenContext screen, AttachmentOwner owner, std::shared_ptr<Models::Project> project,
                            QStringList categories, QStringList statuses, double defaultHours,
                            QObject* parent = nullptr);

    QStringList Categories() const { return _categories; }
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
    /// The assignee's e-mail address. Setting it also takes the id and the company of the first project user
    /// with that address, every time; an address that no user has clears both.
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
    /// The first of description, status and assignee that is missing, as the user is told of it; empty when none
    /// is. `statusKnown` says whether the status names one of the record's.
    QString MissingAssignment(bool statusKnown) const;
    /// The category typed, or else the one picked.
    QString ChosenCategory() const;
    /// Whether the entry holds a number, whichever.
    bool HoursGiven() const { return _hours.has_value(); }
    /// Whether the hours are at least the fewest a task may have.
    bool HasHours() const { return _hours && *_hours >= MinimumHours; }

private:
    std::shared_ptr<Models::Project> _project;
    QStringList _categories;
    QStringList _statuses;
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
