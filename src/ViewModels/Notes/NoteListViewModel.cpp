/*
 * Builds the rows once from the parent's own note list, then keeps them in step through the
 * signals of the project's records. Added and changed notes take the same path, which asks the
 * parent's list whether the note belongs here, so the signals need not say which parent they
 * concern. Pages opened from here are handed the same records object and parent.
 */
#include "ViewModels/Notes/NoteListViewModel.h"

#include "Logging/Logger.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;
using Resx::AppResources;

NoteListViewModel::NoteListViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                                     ParentEntityType parentType, std::shared_ptr<Models::Issue> issue,
                                     std::shared_ptr<Models::Task> task, QObject* parent)
    : ObservableObject(parent)
    , _screen(screen)
    , _records(std::move(records))
{
    _parent.Type = parentType;
    _parent.Project = _records ? _records->Project() : nullptr;
    // The check runs on a temporary holding copies of both arguments, because _parent has no issue
    // or task yet and the moves below still need them.
    NoteParent{parentType, _parent.Project, issue, task}.CheckPresent();
    // Only the record of the type is kept: an issue passed along with the project type is dropped,
    // so ParentInputs does not hand it on.
    switch (parentType) {
    case ParentEntityType::Issue:
        _parent.Issue = std::move(issue);
        _title = AppResources::TitleIssueNotes();
        break;
    case ParentEntityType::Project:
        _title = AppResources::TitleProjectNotes();
        break;
    case ParentEntityType::Task:
        _parent.Task = std::move(task);
        _title = AppResources::TitleWorkNotes();
        break;
    default:
        _parent.CheckSupported("NoteListViewModel");
    }
    // With the project type, null records have already failed in CheckPresent. This stops the
    // issue and task types before Follow connects to the records.
    if (!_records)
        throw ArgumentError("project", "Project may not be null.");

    if (const auto* notes = _parent.Notes(); notes && *notes)
        for (const auto& note : **notes)
            if (note && _items.IndexOf(*note) < 0)
                _items.Append(std::make_shared<NoteListItemViewModel>(note, _screen.Dates));
    Follow();
}

NoteListViewModel::~NoteListViewModel() = default;

// The list holds shared pointers, so this looks for the very same record object; another object
// with an equal id does not count.
bool NoteListViewModel::Holds(const std::shared_ptr<Models::Note>& note) const
{
    const auto* notes = _parent.Notes();
    return notes && *notes && (*notes)->contains(note);
}

void NoteListViewModel::Show(const std::shared_ptr<Models::Note>& note)
{
    // IndexOf also matches by id, so the row found may show a different object. That is why a row
    // is removed only after its note is compared by pointer.
    const int row = _items.IndexOf(*note);
    if (!Holds(note)) {
        // A note that moved away, or was deleted.
        if (row >= 0 && _items.At(row)->Note() == note)
            _items.RemoveAt(row);
        return;
    }
    if (row < 0)
        _items.Append(std::make_shared<NoteListItemViewModel>(note, _screen.Dates));
    else
        _items.Refresh(row);
}

void NoteListViewModel::Follow()
{
    // The records have hung the note under its parent, or taken it out, by the time they announce it.
    connect(_records.get(), &ProjectRecords::noteAdded, this, &NoteListViewModel::Show);
    connect(_records.get(), &ProjectRecords::noteChanged, this, &NoteListViewModel::Show);
    // A removed note of another parent normally finds no row here, so the signal needs no filter
    // by parent.
    connect(_records.get(), &ProjectRecords::noteRemoved, this, [this](const std::shared_ptr<Models::Note>& note) {
        const int row = _items.IndexOf(*note);
        if (row >= 0 && _items.At(row)->Note() == note)
            _items.RemoveAt(row);
    });
}

QVariantMap NoteListViewModel::ParentInputs() const
{
    // The key "project" carries the records object, not the project model.
    QVariantMap inputs{{"project", QVariant::fromValue(_records)}, {"parentType", int(_parent.Type)}};
    if (_parent.Issue)
        inputs.insert("issue", QVariant::fromValue(_parent.Issue));
    if (_parent.Task)
        inputs.insert("task", QVariant::fromValue(_parent.Task));
    return inputs;
}

void NoteListViewModel::open(int row)
{
    // At gives null for a row outside the list, so a stale or negative index opens nothing.
    const auto item = _items.At(row);
    if (!item)
        return;
    Logger::Info("Note selected: {0} from note list page.", item->Note()->Id);
    auto inputs = ParentInputs();
    inputs.insert("note", QVariant::fromValue(item->Note()));
    _screen.Navigator.Push(App::Pages::NoteTab, inputs);
}

void NoteListViewModel::addNote()
{
    Logger::Info("Add note clicked on {0} {1}.", _parent.TypeName(), ParentId());
    _screen.Navigator.Push(App::Pages::AddNote, ParentInputs());
}

} // namespace Vontarel::ViewModels
