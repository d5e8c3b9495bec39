#pragma once
// The parent that a note view model is opened for: a project, an issue or a task. Each view model checks that
// the record of its type is there before anything else, and refuses the other types.
#include "Converters/RoleConverters.h"
#include "Models/Records.h"

#include <memory>

namespace Vontarel::ViewModels {

struct NoteParent
{
    Converters::ParentEntityType Type = Converters::ParentEntityType::Project;
    std::shared_ptr<Models::Project> Project;
    std::shared_ptr<Models::Issue> Issue;
    std::shared_ptr<Models::Task> Task;

    /// Fails naming the parameter when the record of the type is missing: "Issue may not be null if type is
    /// issue.". Only the check of the type runs.
    void CheckPresent() const;
    /// Fails with "Unsupported ParentEntityType passed to <viewModel> constructor." for a type other than
    /// Project, Issue or Task.
    void CheckSupported(const char* viewModel) const;
    bool IsSupported() const;
    /// The parent record's id; 0 for a type that is not supported.
    int Id() const;
    /// The parent record's notes; none for a type that is not supported.
    Models::ChildList<Models::Note>* Notes() const;
    /// The type's name as a log line writes it: "Issue".
    QString TypeName() const;
};

} // namespace Vontarel::ViewModels
