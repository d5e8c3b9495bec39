/*
 * Builds the rows of one work group and keeps them in step with the open project's records. The
 * constructor sorts the tasks, makes one row per record and only then connects to the record
 * signals. Rows are found through a hash keyed by the address of the task record, which lives
 * beside the list the page shows, so a row must enter and leave both together. A signal that
 * carries a task finds its row by address, while one for a note or a file carries only a task id
 * and walks the hash. Added tasks go to the end and are not sorted in.
 */
#include "ViewModels/Work/WorkListViewModel.h"

#include "Core/Errors.h"
#include "Core/Text.h"
#include "Logging/Logger.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Work/WorkViewModel.h"

#include <algorithm>

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;

namespace {

bool EveryRow(const QObject&, const QString&)
{
    return true;
}

} // namespace

// Pairs each task with its incoming place, sorts the pairs, then strips the places off again. With
// categories and positions (B, 1), (A, 5), (missing, 9), (A, 3) the result is (missing, 9), (A,
// 3), (A, 5), (B, 1).
QList<std::shared_ptr<Models::Task>> WorkListOrder(QList<std::shared_ptr<Models::Task>> tasks)
{
    // The comparison below dereferences both tasks, and so does the making of the rows, so nulls
    // go first.
    tasks.removeAll(nullptr);
    // Equal keys fall back to the place a task came in, which keeps the sort stable without std::stable_sort,
    // whose buffer is deprecated.
    QList<std::pair<std::shared_ptr<Models::Task>, qsizetype>> placed;
    for (qsizetype place = 0; place < tasks.size(); ++place)
        placed.append({tasks[place], place});
    const QCollator collator = TextCollator();
    std::sort(placed.begin(), placed.end(), [&collator](const auto& a, const auto& b) {
        const auto& [first, firstPlace] = a;
        const auto& [second, secondPlace] = b;
        // Missing is tested before the collator is asked, so that a null category stands apart
        // from an empty one, which is sorted among the texts.
        const bool firstMissing = first->TaskCategory.isNull();
        const bool secondMissing = second->TaskCategory.isNull();
        if (firstMissing != secondMissing)
            return firstMissing;
        if (!firstMissing)
            if (const int order = collator.compare(first->TaskCategory, second->TaskCategory); order != 0)
                return order < 0;
        if (first->Position != second->Position)
            return first->Position < second->Position;
        // Places are unique, so two different entries never compare as equal and the outcome does
        // not depend on the sort's algorithm.
        return firstPlace < secondPlace;
    });
    QList<std::shared_ptr<Models::Task>> ordered;
    for (const auto& [task, place] : placed)
        ordered.append(task);
    return ordered;
}

// The parent is worked out from the _records member, not from the parameter, which has been moved
// from by then; _records must therefore stay declared before _parent. WorkParent throws on an
// unusable parent, before any row exists.
WorkListViewModel::WorkListViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                                     ParentEntityType parentType, std::shared_ptr<Models::System> system,
                                     std::shared_ptr<Models::SubSystem> subSystem, QString title, QString category,
                                     QList<std::shared_ptr<Models::Task>> tasks, QObject* parent)
    : BaseViewModel(screen.SignIn, screen.Hub, parent)
    , _screen(screen)
    , _records(std::move(records))
    , _parent(WorkParent(_records, parentType, std::move(system), std::move(subSystem), "work list"))
    , _title(std::move(title))
    , _category(std::move(category))
    , _items(EveryRow)
{
    SetNavBarTitle(_title);

    QList<QObject*> rows;
    for (const auto& task : WorkListOrder(std::move(tasks))) {
        // The same record given twice gets one row. A second one would overwrite the first in the
        // hash, and the first would then no longer be refreshed or dropped.
        if (_rows.contains(task.get()))
            continue;
        auto* row = new WorkListItem(task, _screen.Dates);
        _rows.insert(task.get(), row);
        rows.append(row);
    }
    _items.SetItems(std::move(rows));
    Follow();
}

WorkListViewModel::~WorkListViewModel() = default;

// The cast holds because the constructor and Append put nothing but WorkListItem rows into the
// list.
QList<WorkListItem*> WorkListViewModel::Rows() const
{
    QList<WorkListItem*> rows;
    for (auto* row : _items.Items())
        rows.append(static_cast<WorkListItem*>(row));
    return rows;
}

// Compares the id that belongs to the list's kind of parent and leaves the other two aside. A list
// of system 7 takes a task with SystemId 7 whatever its SubSystemId is, provided the category is
// the same.
bool WorkListViewModel::Joins(const Models::Task& task) const
{
    // An id of 0 is no parent: a task of no system must not join every system's list that has a 0 among its ids.
    const int id = ParentId();
    if (id == 0 || !IsSameText(task.TaskCategory, _category))
        return false;
    switch (_parent.Type) {
    case ParentEntityType::System:
        return task.SystemId == id;
    case ParentEntityType::SubSystem:
        return task.SubSystemId == id;
    // Only a project is left here, since WorkParent refuses every other type at construction.
    default:
        return task.ProjectId == id;
    }
}

// Expects a task that has no row yet; the taskAdded handler checks that before it calls.
void WorkListViewModel::Append(const std::shared_ptr<Models::Task>& task)
{
    auto* row = new WorkListItem(task, _screen.Dates);
    _rows.insert(task.get(), row);
    _items.Append(row);
}

void WorkListViewModel::Show(const std::shared_ptr<Models::Task>& task)
{
    if (auto* row = _rows.value(task.get()))
        row->Refresh();
}

// The row leaves the hash before it leaves the list, so a later signal for this task finds nothing
// to refresh. A task without a row is passed over.
void WorkListViewModel::Drop(const std::shared_ptr<Models::Task>& task)
{
    if (auto* row = _rows.take(task.get()))
        _items.Remove(row);
}

// The hash is keyed by address, so an id has to be looked for row by row. An id of 0 names no
// task, and without the early return it would refresh each row whose task has the id 0.
void WorkListViewModel::ShowTask(int taskId)
{
    if (taskId == 0)
        return;
    for (auto it = _rows.cbegin(); it != _rows.cend(); ++it)
        if (it.key()->Id == taskId)
            it.value()->Refresh();
}

void WorkListViewModel::Follow()
{
    // The records have hung the task under its parents, and a note or a file under its task, by the time they
    // announce it; a task that took the server's id is announced as changed and is still the same record.
    connect(_records.get(), &ProjectRecords::taskAdded, this, [this](const std::shared_ptr<Models::Task>& task) {
        if (task && !_rows.contains(task.get()) && Joins(*task))
            Append(task);
    });
    connect(_records.get(), &ProjectRecords::taskChanged, this, [this](const std::shared_ptr<Models::Task>& task) {
        if (task)
            Show(task);
    });
    connect(_records.get(), &ProjectRecords::taskRemoved, this, [this](const std::shared_ptr<Models::Task>& task) {
        if (task)
            Drop(task);
    });
    // One handler serves both adding and removing: the row's flags are read from the task's lists
    // anew, so it need not know which of the two happened.
    const auto note = [this](const std::shared_ptr<Models::Note>& note) {
        if (note)
            ShowTask(note->TaskId);
    };
    connect(_records.get(), &ProjectRecords::noteAdded, this, note);
    connect(_records.get(), &ProjectRecords::noteRemoved, this, note);
    const auto file = [this](const std::shared_ptr<Models::File>& file) {
        if (file)
            ShowTask(file->TaskId);
    };
    connect(_records.get(), &ProjectRecords::fileAdded, this, file);
    connect(_records.get(), &ProjectRecords::fileRemoved, this, file);
}

void WorkListViewModel::open(WorkListItem* row)
{
    // The pointer comes from the page and is compared with the listed rows before it is
    // dereferenced, so a row that has left the list is not touched.
    if (!row || !_items.Items().contains(row))
        return;
    Logger::Info("Task selected: {0} on {1} {2}.", row->Task()->Id, _parent.TypeName(), ParentId());
    _screen.Navigator.Push(
        App::Pages::TaskTab,
        {{"project", QVariant::fromValue(_records)}, {"task", QVariant::fromValue(row->Task())}, {"title", _title}});
}

} // namespace Vontarel::ViewModels
