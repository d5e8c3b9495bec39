/*
 * Holds the tasks of one work group and the share of their hours that is complete, and defines
 * when two group keys are the same. The share is cached: adding, removing and an explicit update
 * all recount it from the task records, and the change signal goes out only when the number
 * differs. A task edited elsewhere therefore counts only after an update. Key equality decides
 * which tasks are grouped together at first, while the looser Takes decides where a later task
 * goes.
 */
#include "ViewModels/Work/WorkViewItem.h"

#include "Converters/NumberText.h"
#include "Converters/StatusConverters.h"
#include "Core/Text.h"
#include "ViewModels/Shared/SearchableList.h"

namespace Vontarel::ViewModels {

bool operator==(const WorkGroupKey& a, const WorkGroupKey& b)
{
    return a.By == b.By && a.ParentId == b.ParentId && IsSameText(a.AssociatedWith, b.AssociatedWith)
           && IsSameText(a.Category, b.Category);
}

bool WorkGroupKey::Takes(const WorkGroupKey& task) const
{
    return By == task.By && ParentId == task.ParentId && IsSameText(Category, task.Category);
}

// Hashes just the fields that operator== compares. A field hashed but not compared could give
// equal keys different hashes and split one group in two.
size_t qHash(const WorkGroupKey& key, size_t seed)
{
    return qHashMulti(seed, key.AssociatedWith, key.Category, int(key.By), key.ParentId);
}

// The share is counted from the member _tasks, since the parameter has been moved from; _tasks
// must stay declared before _completedHours.
WorkViewItem::WorkViewItem(WorkGroupKey key, QList<std::shared_ptr<Models::Task>> tasks, QObject* parent)
    : QObject(parent)
    , _key(std::move(key))
    , _tasks(std::move(tasks))
    , _completedHours(CompletedShare(_tasks))
{
}

// Compares addresses, not ids, so two records that share an id are two tasks here.
bool WorkViewItem::Holds(const Models::Task& task) const
{
    return std::any_of(_tasks.begin(), _tasks.end(), [&](const auto& held) { return held.get() == &task; });
}

QString WorkViewItem::CompletedText() const
{
    return Converters::FormatPercent(_completedHours);
}

QColor WorkViewItem::CompletedColor() const
{
    return Converters::PercentCompleteToColor(_completedHours);
}

QColor WorkViewItem::CompletedTextColor() const
{
    return Converters::PercentCompleteToTextColor(_completedHours);
}

void WorkViewItem::AddTask(std::shared_ptr<Models::Task> task)
{
    if (task && !Holds(*task))
        _tasks.append(std::move(task));
    Update();
}

void WorkViewItem::RemoveTask(const Models::Task& task)
{
    _tasks.removeIf([&](const auto& held) { return held.get() == &task; });
    Update();
}

void WorkViewItem::Update()
{
    const double share = CompletedShare(_tasks);
    // Bindings to the text and both colours hang on the same signal, so an unchanged share spares
    // them all a new read.
    if (share == _completedHours)
        return;
    _completedHours = share;
    emit completedHoursChanged();
}

bool WorkViewItem::Matches(const QString& foldedSearch) const
{
    if (!IsBlank(_key.Category) && Contains(_key.Category, foldedSearch))
        return true;
    return !IsBlank(_key.AssociatedWith) && Contains(_key.AssociatedWith, foldedSearch);
}

// Weighs by hours, not by number of tasks: a complete task of 2 hours beside an open one of 6
// gives 2 / 8 = 0.25. The list must hold no nulls.
double WorkViewItem::CompletedShare(const QList<std::shared_ptr<Models::Task>>& tasks)
{
    double total = 0;
    double completed = 0;
    for (const auto& task : tasks) {
        total += task->Hours;
        if (task->TaskStatus == TaskStatus::Complete)
            completed += task->Hours;
    }
    // A group of tasks without hours has nothing done yet, rather than a share that is not a number.
    return total == 0 ? 0 : completed / total;
}

} // namespace Vontarel::ViewModels
