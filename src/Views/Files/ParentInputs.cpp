/*
 * Unpacks the untyped values a page was opened with into typed shared pointers.
 */
#include "Views/Files/ParentInputs.h"

namespace Vontarel::Views::Files {

ParentInputs ParentInputs::Read(const QVariant& project, int parentType, const QVariant& issue, const QVariant& task,
                                const QVariant& note)
{
    // An unset value, or one of an unrelated type, gives a null pointer here and no error. The int
    // is cast without a range check.
    return {project.value<std::shared_ptr<ViewModels::ProjectRecords>>(),
            static_cast<Converters::ParentEntityType>(parentType), issue.value<std::shared_ptr<Models::Issue>>(),
            task.value<std::shared_ptr<Models::Task>>(), note.value<std::shared_ptr<Models::Note>>()};
}

ParentInputs ParentInputs::Read(const QVariant& project, int parentType, const QVariant& issue, const QVariant& task,
                                const QVariant& system, const QVariant& subSystem)
{
    // Four arguments pick the overload above, with its note left at the default, so Note is null
    // for these pages.
    ParentInputs inputs = Read(project, parentType, issue, task);
    inputs.System = system.value<std::shared_ptr<Models::System>>();
    inputs.SubSystem = subSystem.value<std::shared_ptr<Models::SubSystem>>();
    return inputs;
}

} // namespace Vontarel::Views::Files
