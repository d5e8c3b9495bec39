/*
 * Answers what a list or form needs to know about the record that issues hang under, choosing by
 * the parent's type. Of keeps the project and the one record that fits the type, and CheckPresent
 * turns a missing record into an ArgumentError. Id and Issues tolerate a missing record, while
 * PlaceOfAsync dereferences it, so CheckPresent has to pass before that call.
 */
#include "ViewModels/Issues/IssueParent.h"

#include "Client/SubSystemsClient.h"
#include "Client/SystemsClient.h"
#include "Core/Errors.h"
#include "Logging/Logger.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ScreenContext.h"

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;

namespace {

/// What a task's issue is listed under: the last part of the task's own place, "A;B; C" giving "C".
QString TaskPlace(const QString& associatedWith)
{
    // Empty parts are skipped, so a trailing separator does no harm: "A;B;" gives "B". A part made
    // of spaces still counts, so "A; " gives an empty place.
    const QStringList parts = associatedWith.split(u';', Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        return parts.last().trimmed();
    // Reached for an empty text or one of separators alone, which comes back as it is; null
    // becomes empty.
    return associatedWith.isNull() ? QString("") : associatedWith;
}

} // namespace

IssueParent IssueParent::Of(ParentEntityType type, std::shared_ptr<Models::Project> project,
                            std::shared_ptr<Models::System> system, std::shared_ptr<Models::SubSystem> subSystem,
                            std::shared_ptr<Models::Task> task)
{
    IssueParent parent{type, std::move(project)};
    // A type outside these three adds no record: for Issue the result holds the project alone, and
    // Id then gives 0.
    if (type == ParentEntityType::System)
        parent.System = std::move(system);
    else if (type == ParentEntityType::SubSystem)
        parent.SubSystem = std::move(subSystem);
    else if (type == ParentEntityType::Task)
        parent.Task = std::move(task);
    return parent;
}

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

// 0 stands for a missing record as well as for a type without issues.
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

// The pointer leads into the record itself, so it is valid only while something still owns that
// record, and changes made through it reach the shared list.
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

// Takes the parent by value so that the coroutine's own pointers keep the record alive while a
// client call is suspended.
Async<QString> PlaceOfAsync(ScreenContext screen, IssueParent parent)
{
    QString place;
    try {
        switch (parent.Type) {
        case ParentEntityType::SubSystem:
            place = co_await screen.Client.SubSystems().GetSubSystemHierarchyAsync(parent.SubSystem->Id);
            break;
        case ParentEntityType::System:
            place = co_await screen.Client.Systems().GetSystemHierarchyAsync(parent.System->Id);
            break;
        case ParentEntityType::Project:
            place = Resx::AppResources::EntityProject();
            break;
        case ParentEntityType::Task:
            place = TaskPlace(parent.Task->AssociatedWith);
            break;
        default:
            break;
        }
    } catch (const std::exception& error) {
        // A failed lookup is logged and goes no further: place is still null here and leaves as an
        // empty text.
        Logger::Error(error, "Error reading where the new record belongs.");
    }
    co_return place.isNull() ? QString("") : place;
}

} // namespace Vontarel::ViewModels
