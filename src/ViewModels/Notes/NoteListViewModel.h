#pragma once
// The notes of one project, issue or task as rows, under the title of the parent's kind. The rows follow the open
// project's records: a note added under the parent appends a row, a changed one shows anew, a deleted one goes,
// and a note that the synchronisation pass gave its server id keeps its row. No note is listed twice.
#include "App/ObservableObject.h"
#include "ViewModels/Notes/NoteItems.h"
#include "ViewModels/Notes/NoteParent.h"
#include "ViewModels/Shared/ScreenContext.h"

namespace Vontarel::ViewModels {

class ProjectRecords;

class NoteListViewModel : public App::ObservableObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the note list page")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(Vontarel::ViewModels::NoteItems* items READ Items CONSTANT)

public:
    /// `issue` and `task` may be null where the type does not need them; the project is the records' own.
    NoteListViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                      Converters::ParentEntityType parentType, std::shared_ptr<Models::Issue> issue,
                      std::shared_ptr<Models::Task> task, QObject* parent = nullptr);
    ~NoteListViewModel() override;

    QString Title() const { return _title; }
    NoteItems* Items() { return &_items; }
    const NoteParent& Parent() const { return _parent; }
    int ParentId() const { return _parent.Id(); }

    /// Opens the note of that row in its tabs.
    Q_INVOKABLE void open(int row);
    /// Opens the new-note form for the parent.
    Q_INVOKABLE void addNote();

    /// What the pages opened from here are given: the records, the parent type and the parent.
    QVariantMap ParentInputs() const;

private:
    void Follow();
    bool Holds(const std::shared_ptr<Models::Note>& note) const;
    void Show(const std::shared_ptr<Models::Note>& note);

    ScreenContext _screen;
    std::shared_ptr<ProjectRecords> _records;
    NoteParent _parent;
    QString _title;
    NoteItems _items;
};

} // namespace Vontarel::ViewModels
