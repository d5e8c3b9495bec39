#pragma once
// What the new-issue and new-task forms ask alike: what is to be done, in which category and status, by whom, by
// when and in how many hours. The pick lists are the project's as the form opened, the users the project's as
// they are now; a picker's entry is the index of its value in its list.
//
// The hours are what the entry holds now: an emptied entry, or one that reads as no finite number, has none and
// is refused like too few hours, never saved as an earlier value.
#include "ViewModels/Files/CreateFormViewModel.h"

namespace Vontarel::ViewModels {

class AssignmentFormViewModel : public CreateFormViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the new-issue and new-task forms stand on it")
    Q_PROPERTY(QStringList categories READ Categories CONSTANT)
    Q_PROPERTY(QStringList statuses READ Statuses CONSTANT)
    Q_PROPERTY(QStringList users READ Users CONSTANT)
    // -1 while nothing is picked. Writing an index outside the list changes nothing.
    Q_PROPERTY(int categoryIndex READ CategoryIndex WRITE PickCategory NOTIFY categoryChanged)
    Q_PROPERTY(int statusIndex READ StatusIndex WRITE PickStatus NOTIFY statusChanged)
    Q_PROPERTY(int assigneeIndex READ AssigneeIndex WRITE PickAssignee NOTIFY assignedToChanged)
    Q_PROPERTY(QString newCategory READ NewCategory WRITE SetNewCategory NOTIFY newCategoryChanged)
    Q_PROPERTY(QString description READ Description WRITE SetDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString dueDateText READ DueDateText NOTIFY dueDateChanged)
    /// The hours as typed; they are the number the text reads as, none for any other text.
    Q_PROPERTY(QString hoursText READ HoursText WRITE SetHoursText NOTIFY hoursTextChanged)

public:
    /// `statuses` are the record's statuses in words; the hours start at `hours`.
    AssignmentFormViewModel(ScreenContext screen, AttachmentOwner owner, std::shared_ptr<Models::Project> project,
                            QStringList categories, QStringList statuses, double hours, QObject* parent = nullptr);
    ~AssignmentFormViewModel() override;

    QStringList Categories() const { return _categories; }
    /// The statuses in words, in alphabetical order.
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
    /// The typed value when there is one, else the picked one.
    static QString TypedOrPicked(const QString& typed, const QString& picked);
    /// The first input that is missing or out of range, as the user is told of it: the description, the status,
    /// the assignee, then what `missingOwn` tells, then the hours; empty when none is.
    QString MissingInput(const std::function<QString()>& missingOwn = {}) const;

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
