#pragma once
// The header of one note's tabs, "Note" with the badge of waiting changes, and what its tabs are opened with.
#include "App/BaseViewModel.h"
#include "ViewModels/Notes/NoteParent.h"
#include "ViewModels/Shared/ScreenContext.h"

#include <QtQmlIntegration>

namespace Vontarel::ViewModels {

class ProjectRecords;

class NoteTabViewModel : public App::BaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the note tab page")

public:
    /// Any parent may be missing; the type must be a project, an issue or a task.
    NoteTabViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                     std::shared_ptr<Models::Note> note, Converters::ParentEntityType parentType,
                     std::shared_ptr<Models::Issue> issue, std::shared_ptr<Models::Task> task,
                     QObject* parent = nullptr);
    ~NoteTabViewModel() override;

    const std::shared_ptr<Models::Note>& Note() const { return _note; }
    const NoteParent& Parent() const { return _parent; }

    /// The details tab's inputs: the records, the parent type and the parent, and the note.
    QVariantMap DetailsInputs() const;
    /// The files tab's: the note is the parent.
    QVariantMap FilesInputs() const;

private:
    std::shared_ptr<ProjectRecords> _records;
    std::shared_ptr<Models::Note> _note;
    NoteParent _parent;
};

} // namespace Vontarel::ViewModels
