/*
 * Holds one project's records and one task by shared pointer and hands those same pointers, not
 * copies of the records, to the tabs through variant maps.
 */
#include "ViewModels/Work/TaskTabViewModel.h"

#include "Converters/RoleConverters.h"
#include "Core/Errors.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

TaskTabViewModel::TaskTabViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                                   std::shared_ptr<Models::Task> task, QString title, QObject* parent)
    : BaseViewModel(screen.SignIn, screen.Hub, parent)
    , _records(std::move(records))
    , _task(std::move(task))
{
    // The members are tested because the parameters were moved from above and are null by now;
    // past both checks the other methods rely on non-null pointers.
    if (!_records)
        throw ArgumentError("project", "The task tabs need the project.");
    if (!_task)
        throw ArgumentError("task", "Task may not be null.");
    SetNavBarTitle(std::move(title));
}

TaskTabViewModel::~TaskTabViewModel() = default;

QVariantMap TaskTabViewModel::DetailsInputs() const
{
    // The title comes from the navigation bar, as no member here keeps it.
    return {{"project", QVariant::fromValue(_records)}, {"task", QVariant::fromValue(_task)}, {"title", NavBarTitle()}};
}

QVariantMap TaskTabViewModel::ChildInputs() const
{
    // The enum travels as a plain int; WorkDetailsViewModel::ChildInputs builds a map with the
    // same keys and types.
    return {{"project", QVariant::fromValue(_records)},
            {"parentType", int(Converters::ParentEntityType::Task)},
            {"task", QVariant::fromValue(_task)}};
}

} // namespace Vontarel::ViewModels
