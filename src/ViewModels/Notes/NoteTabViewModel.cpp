/*
 * Keeps a note together with the parent it was opened under and packs them into the inputs of its
 * tabs. The details tab gets the note under its project, issue or task, while the files tab gets
 * the note itself as the parent.
 */
#include "ViewModels/Notes/NoteTabViewModel.h"

#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;

NoteTabViewModel::NoteTabViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                                   std::shared_ptr<Models::Note> note, ParentEntityType parentType,
                                   std::shared_ptr<Models::Issue> issue, std::shared_ptr<Models::Task> task,
                                   QObject* parent)
    : BaseViewModel(screen.SignIn, screen.Hub, parent)
    , _records(std::move(records))
    , _note(std::move(note))
{
    _parent.Type = parentType;
    // Only the type is checked. A missing issue or task is accepted, and null records simply leave
    // the parent's project null.
    _parent.CheckSupported("NoteTabViewModel");
    SetNavBarTitle(Resx::AppResources::TitleNote());
    _parent.Project = _records ? _records->Project() : nullptr;
    if (parentType == ParentEntityType::Issue)
        _parent.Issue = std::move(issue);
    if (parentType == ParentEntityType::Task)
        _parent.Task = std::move(task);
}

NoteTabViewModel::~NoteTabViewModel() = default;

QVariantMap NoteTabViewModel::DetailsInputs() const
{
    QVariantMap inputs{{"project", QVariant::fromValue(_records)},
                       {"parentType", int(_parent.Type)},
                       {"note", QVariant::fromValue(_note)}};
    // A missing parent gets no key at all, rather than a key with a null value.
    if (_parent.Issue)
        inputs.insert("issue", QVariant::fromValue(_parent.Issue));
    if (_parent.Task)
        inputs.insert("task", QVariant::fromValue(_parent.Task));
    return inputs;
}

QVariantMap NoteTabViewModel::FilesInputs() const
{
    // The type is Note whatever _parent holds, so the note's own issue or task is not passed on.
    return {{"project", QVariant::fromValue(_records)},
            {"parentType", int(ParentEntityType::Note)},
            {"note", QVariant::fromValue(_note)}};
}

} // namespace Vontarel::ViewModels
