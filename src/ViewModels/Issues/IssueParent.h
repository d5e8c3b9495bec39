#pragma once
// The parent that an issue view model is opened for: a project, a system, a sub-system or a task, with the
// project always at hand. The list and the new-issue form check that the record of the type is there before
// anything else.
#include "Converters/RoleConverters.h"
#include "Core/Async.h"
#include "Models/Records.h"

#include <memory>

namespace Vontarel::ViewModels {

struct ScreenContext;

struct IssueParent
{
    Converters::ParentEntityType Type = Converters::ParentEntityType::Project;
    std::shared_ptr<Models::Project> Project;
    std::shared_ptr<Models::System> System;
    std::shared_ptr<Models::SubSystem> SubSystem;
    std::shared_ptr<Models::Task> Task;

    /// The parent of that type in the project: the record of the type is kept, those of other types are dropped.
    static IssueParent Of(Converters::ParentEntityType type, std::shared_ptr<Models::Project> project,
                          std::shared_ptr<Models::System> system, std::shared_ptr<Models::SubSystem> subSystem,
                          std::shared_ptr<Models::Task> task = nullptr);

    /// Fails naming the parameter when the record of the type is missing: "System may not be null if type is
    /// system.". Only the check of the type runs; the other types pass.
    void CheckPresent() const;
    /// Project, System, SubSystem or Task: the types that have issues.
    bool IsSupported() const;
    /// The parent record's id; 0 for a type that has no issues.
    int Id() const;
    /// The parent record's own issues; none for a type that has no issues.
    Models::ChildList<Models::Issue>* Issues() const;
    /// The type's name as a log line writes it: "SubSystem".
    QString TypeName() const;
};

/// What a record made under the parent is listed as belonging to: "Project", a system's or sub-system's place in
/// the project's tree as the store knows it, or the last part of a task's own place. Never absent: empty when the
/// place cannot be read, and the server then names it.
Async<QString> PlaceOfAsync(ScreenContext screen, IssueParent parent);

} // namespace Vontarel::ViewModels
