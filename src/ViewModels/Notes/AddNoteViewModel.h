#pragma once
// The new-note form of a project, an issue or a task: the text being written and the attachments. Its save is
// the create form's: a note needs its text; it is created under its parent, an issue or task it is written on
// is stamped as edited, and the attachments go to the note.
#include "ViewModels/Files/CreateFormViewModel.h"
#include "ViewModels/Notes/NoteParent.h"

namespace Vontarel::ViewModels {

class ProjectRecords;

class AddNoteViewModel : public CreateFormViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the new-note page")
    Q_PROPERTY(QString noteText READ NoteText WRITE SetNoteText NOTIFY noteTextChanged)

public:
    /// Any parent type is taken; the record of the type must be there.
    AddNoteViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                     Converters::ParentEntityType parentType, std::shared_ptr<Models::Issue> issue,
                     std::shared_ptr<Models::Task> task, QObject* parent = nullptr);
    ~AddNoteViewModel() override;

    const NoteParent& Parent() const { return _parent; }
    /// The parent's id; 0 for a type that has no notes.
    int ParentId() const { return _parent.Id(); }
    QString NoteText() const { return _noteText; }
    void SetNoteText(const QString& text);

signals:
    void noteTextChanged();

protected:
    Async<bool> SaveFormAsync() override;
    QString CancelLog() const override;

private:
    /// Creates the note under its parent; none when neither the server nor the store took it.
    static Async<std::shared_ptr<Models::Note>> CreateNoteAsync(Client::IVontarelClient* client, NoteParent parent,
                                                                std::shared_ptr<Models::Note> note);
    /// Stamps the issue or the task the note is written on as edited by the signed-in user, saves it and announces
    /// it.
    static Async<SaveVerdict> StampParentAsync(ScreenContext screen, NoteParent parent);

    std::shared_ptr<ProjectRecords> _records;
    NoteParent _parent;
    QString _noteText;
};

} // namespace Vontarel::ViewModels
