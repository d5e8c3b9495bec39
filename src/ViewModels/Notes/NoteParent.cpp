/*
 * Picks the record that Type names and answers for it alone; the other two are ignored even when
 * set. The checks throw, while the getters answer 0 or null for a missing record or another type,
 * so they can be called on a parent that was never checked.
 */
#include "ViewModels/Notes/NoteParent.h"

#include "Core/Errors.h"

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;

// A type other than these three passes without an error, so CheckSupported is needed to refuse it.
void NoteParent::CheckPresent() const
{
    if (Type == ParentEntityType::Issue && !Issue)
        throw ArgumentError("issue", "Issue may not be null if type is issue.");
    if (Type == ParentEntityType::Project && !Project)
        throw ArgumentError("project", "Project may not be null if type is project.");
    if (Type == ParentEntityType::Task && !Task)
        throw ArgumentError("task", "Task may not be null if type is task.");
}

bool NoteParent::IsSupported() const
{
    return Type == ParentEntityType::Project || Type == ParentEntityType::Issue || Type == ParentEntityType::Task;
}

void NoteParent::CheckSupported(const char* viewModel) const
{
    if (!IsSupported())
        throw Error(QString("Unsupported ParentEntityType passed to %1 constructor.").arg(QLatin1String(viewModel)));
}

int NoteParent::Id() const
{
    switch (Type) {
    case ParentEntityType::Project:
        return Project ? Project->Id : 0;
    case ParentEntityType::Issue:
        return Issue ? Issue->Id : 0;
    case ParentEntityType::Task:
        return Task ? Task->Id : 0;
    default:
        return 0;
    }
}

// The pointer leads into the parent record and is good only while that record lives. The list
// behind it may itself be absent, so callers test both.
Models::ChildList<Models::Note>* NoteParent::Notes() const
{
    switch (Type) {
    case ParentEntityType::Project:
        return Project ? &Project->Notes : nullptr;
    case ParentEntityType::Issue:
        return Issue ? &Issue->Notes : nullptr;
    case ParentEntityType::Task:
        return Task ? &Task->Notes : nullptr;
    default:
        return nullptr;
    }
}

QString NoteParent::TypeName() const
{
    return Converters::ParentTypeName(Type);
}

} // namespace Vontarel::ViewModels
