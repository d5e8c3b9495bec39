#pragma once
// The new-task form of a project, a system or a sub-system: the pick lists of the project, what the user picked
// or typed, and the attachments. Its save is the create form's: the four required inputs are checked in order and
// only the first one missing is told; the task is created under its parent, listed as belonging to the parent's
// place in the project, and the attachments go to the task.
//
// A typed category wins over a picked one. The categories offered are those the project's tasks have as the form
// opened.
#include "ViewModels/Files/AssignmentFormViewModel.h"
#include "ViewModels/Issues/IssueParent.h"

namespace Vontarel::ViewModels {

class ProjectRecords;

class AddTaskViewModel : public AssignmentFormViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the new-task page")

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
};

} // namespace Vontarel::ViewModels
