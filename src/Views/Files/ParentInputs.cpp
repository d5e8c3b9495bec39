#include "Views/Files/ParentInputs.h"

namespace Vontarel::Views::Files {

ParentInputs ParentInputs::Read(const QVariant& project, int parentType, const QVariant& issue, const QVariant& task,
                                const QVariant& note)
{
    return {project.value<std::shared_ptr<ViewModels::ProjectRecords>>(),
            static_cast<Converters::ParentEntityType>(parentType), issue.value<std::shared_ptr<Models::Issue>>(),
            task.value<std::shared_ptr<Models::Task>>(), note.value<std::shared_ptr<Models::Note>>()};
}

} // namespace Vontarel::Views::Files
