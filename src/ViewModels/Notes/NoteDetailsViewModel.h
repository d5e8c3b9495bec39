#pragma once
// The details tab of one note: its text, which the user may edit where the rights allow, and who entered and
// last edited it and when. The text is saved through the one field edit and announced as "NoteUpdated".
#include "ViewModels/Notes/NoteParent.h"
#include "ViewModels/Shared/DetailsViewModel.h"

namespace Vontarel::ViewModels {

class ProjectRecords;

class NoteDetailsViewModel : public DetailsViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the note details page")
    Q_PROPERTY(QString title READ Title CONSTANT)

public:
    NoteDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                         std::shared_ptr<Models::Note> note, Converters::ParentEntityType parentType,
                         std::shared_ptr<Models::Issue> issue, std::shared_ptr<Models::Task> task,
                         QObject* parent = nullptr);
    ~NoteDetailsViewModel() override;

    const std::shared_ptr<Models::Note>& Note() const { return _table.Item; }
    const NoteParent& Parent() const { return _parent; }

    QString Title() const;
    /// The text as written, line breaks kept.
    QString Text() const { return Note()->NoteText; }
    QString EnteredBy() const { return Note()->EnteredByEmail; }
    QString EnteredDate() const;
    QString LastEditBy() const { return Note()->LastEditByEmail; }
    QString LastEdit() const;

    /// A guest edits only the notes of their own, or of colleagues where the company shares assignments.
    bool CanEdit() const override;
    Async<EditOutcome> EditAsync(QString key) override;
    /// Saves `text` as the editor would, without asking.
    Async<EditOutcome> SetTextAsync(QString text);

private:
    std::shared_ptr<ProjectRecords> _records;
    NoteParent _parent;
    FieldTable<Models::Note> _table;
};

} // namespace Vontarel::ViewModels
