#include "ViewModels/Issues/IssueParent.h"

#include "Core/Errors.h"

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;

void IssueParent::CheckPresent() const
{
    if (Type == ParentEntityType::SubSystem && !SubSystem)
        throw ArgumentError("subSystem", "SubSystem may not be null if type is sub system.");
    if (Type == ParentEntityType::Project && !Project)
        throw ArgumentError("project", "Project may not be null if type is project.");
    if (Type == ParentEntityType::System && !System)
        throw ArgumentError("system", "System may not be null if type is system.");
    if (Type == ParentEntityType::Task && !Task)
        throw ArgumentError("task", "Task may not be null if type is task.");
}

bool IssueParent::IsSupported() const
{
    return Type == ParentEntityType::Project || Type == ParentEntityType::System || Type == ParentEntityType::SubSystem
           || Type == ParentEntityType::Task;
}

int IssueParent::Id() const
{
    switch (Type) {
    case ParentEntityType::Project:
        return Project ? Project->Id : 0;
    case ParentEntityType::System:
        return System ? System->Id : 0;
    case ParentEntityType::SubSystem:
        return SubSystem ? SubSystem->Id : 0;
    case ParentEntityType::Task:
        return Task ? Task->Id : 0;
    default:
        return 0;
    }
}

Models::ChildList<Models::Issue>* IssueParent::Issues() const
{
    switch (Type) {
    case ParentEntityType::Project:
        return Project ? &Project->Issues : nullptr;
    case ParentEntityType::System:
        return System ? &System->Issues : nullptr;
    case ParentEntityType::SubSystem:
        return SubSystem ? &SubSystem->Issues : nullptr;
    case ParentEntityType::Task:
        return Task ? &Task->Issues : nullptr;
    default:
        return nullptr;
    }
}

QString IssueParent::TypeName() const
{
    return Converters::ParentTypeName(Type);
}

} // namespace Vontarel::ViewModels
