/*
 * Sorts the tasks of a project, system or sub-system into work groups and keeps the groups current
 * as the project's records change. The constructor builds all groups at once from exact keys, and
 * afterwards the record signals move single tasks between groups through Join and RemoveTask.
 * _memberOf remembers which groups hold each task, by the address of its record, and must change
 * together with the groups' own lists. On a project's page one task may stand in up to three
 * groups, one per level. Opening a group or adding a task hands the shared records on to the next
 * page.
 */
#include "ViewModels/Work/WorkViewModel.h"

#include "Core/Errors.h"
#include "Logging/Logger.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"

#include <QSet>

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;
using Level = WorkGroupKey::Level;
using Resx::AppResources;

namespace {

bool GroupMatches(const QObject& row, const QString& foldedSearch)
{
    return static_cast<const WorkViewItem&>(row).Matches(foldedSearch);
}

// A null list is read as an empty one, so callers can loop without a test of their own. The list
// is returned by value, but its entries are still the shared records.
template <typename Record>
QList<std::shared_ptr<Record>> Entries(const Models::ChildList<Record>& list)
{
    return list ? *list : QList<std::shared_ptr<Record>>();
}

} // namespace

WorkViewModel::WorkViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records, ParentEntityType parentType,
                             std::shared_ptr<Models::System> system, std::shared_ptr<Models::SubSystem> subSystem,
                             QObject* parent)
    : ObservableObject(parent)
    , _screen(screen)
    , _records(std::move(records))
    , _parent(WorkParent(_records, parentType, std::move(system), std::move(subSystem), "work groups"))
    , _items(GroupMatches)
{
    _canAdd = Converters::GuestRolesToVisibility(_screen.Role());

    // Every group of the first level before any of the next: a task of a sub-system of a system opens or joins a
    // system's group in the second pass and a sub-system's in the third.
    const auto tasks = Entries(ParentTasks());
    // The hash has no order of its own, so this list keeps the keys in the order they were first
    // met, and the groups are made in that order.
    QList<WorkGroupKey> order;
    QHash<WorkGroupKey, QList<std::shared_ptr<Models::Task>>> members;
    // Adds the tasks to the groups of one level. For a project's task with SystemId 7 and
    // SubSystemId 0, the first two passes each place it once, if its ProjectId is set, and the
    // third skips it.
    const auto pass = [&](Level level) {
        // A task joins one group of each level, once, however often the list holds it.
        QSet<const Models::Task*> seen;
        for (const auto& task : tasks) {
            if (!task || seen.contains(task.get()))
                continue;
            seen.insert(task.get());
            for (const auto& key : KeysOf(*task)) {
                if (key.By != level)
                    continue;
                // Found by exact equality, association included, so two groups may differ in their
                // association alone. Join ignores that text and settles for the first group that
                // takes the key.
                auto found = members.find(key);
                if (found == members.end()) {
                    order.append(key);
                    found = members.insert(key, {});
                }
                found->append(task);
            }
        }
    };
    if (parentType == ParentEntityType::Project) {
        pass(Level::Project);
        pass(Level::System);
        pass(Level::SubSystem);
    } else {
        pass(Level::Any);
    }
    QList<QObject*> made;
    for (const auto& key : order) {
        auto* group = new WorkViewItem(key, members.value(key));
        // Without these entries Changed and Removed would not find the groups a task stands in
        // from the start.
        for (const auto& task : group->Tasks())
            _memberOf[task.get()].append(group);
        made.append(group);
    }
    _items.SetItems(std::move(made));
    Follow();
}

WorkViewModel::~WorkViewModel() = default;

QString WorkViewModel::Title() const
{
    return AppResources::TitleWork();
}

QString WorkViewModel::FilterName() const
{
    return AppResources::PlaceholderFilterWork();
}

QList<WorkViewItem*> WorkViewModel::Groups() const
{
    QList<WorkViewItem*> groups;
    for (auto* row : _items.Items())
        groups.append(static_cast<WorkViewItem*>(row));
    return groups;
}

// The fallback caption of a work list, used by WorkListTitle when the association names no
// narrower place.
QString WorkViewModel::ParentTitle() const
{
    switch (_parent.Type) {
    case ParentEntityType::System:
        return _parent.System->SystemName;
    case ParentEntityType::SubSystem:
        return _parent.SubSystem->SubItemName;
    default:
        return AppResources::TitleProject();
    }
}

const Models::ChildList<Models::Task>& WorkViewModel::ParentTasks() const
{
    switch (_parent.Type) {
    case ParentEntityType::System:
        return _parent.System->Tasks;
    case ParentEntityType::SubSystem:
        return _parent.SubSystem->Tasks;
    default:
        return _parent.Project->Worklist;
    }
}

// Compares addresses in the parent's own list; a parent whose list is null holds no task.
bool WorkViewModel::Belongs(const Models::Task& task) const
{
    // The records have hung the task under every parent of its ids by the time they announce it.
    const auto& tasks = ParentTasks();
    return tasks && std::any_of(tasks->begin(), tasks->end(), [&](const auto& held) { return held.get() == &task; });
}

// The keys a task has now, from its present ids and texts. Under a project, ProjectId 3, SystemId
// 7 and SubSystemId 0 give two keys, one for project 3 and one for system 7. Under a system or a
// sub-system there is one key, with level Any and parent id 0, so such groups differ by their
// texts alone.
QList<WorkGroupKey> WorkViewModel::KeysOf(const Models::Task& task) const
{
    if (_parent.Type != ParentEntityType::Project)
        return {{task.AssociatedWith, task.TaskCategory, Level::Any, 0}};
    // An id of 0 is no parent: a task joins only the groups of the parents it has.
    QList<WorkGroupKey> keys;
    if (task.ProjectId != 0)
        keys.append({task.AssociatedWith, task.TaskCategory, Level::Project, task.ProjectId});
    if (task.SystemId != 0)
        keys.append({task.AssociatedWith, task.TaskCategory, Level::System, task.SystemId});
    if (task.SubSystemId != 0)
        keys.append({task.AssociatedWith, task.TaskCategory, Level::SubSystem, task.SubSystemId});
    return keys;
}

void WorkViewModel::Join(const WorkGroupKey& key, const std::shared_ptr<Models::Task>& task)
{
    // Makes an empty entry for a task not seen before. The reference is used down to the last
    // line, so nothing in between may insert another task into _memberOf, which could move the
    // entries.
    auto& groups = _memberOf[task.get()];
    // A task that already stands in a fitting group stays there, even if its association now reads
    // differently; this also lets Changed call Join for every key without doubling the task.
    if (std::any_of(groups.begin(), groups.end(), [&](const WorkViewItem* group) { return group->Key().Takes(key); }))
        return;
    WorkViewItem* group = nullptr;
    for (auto* row : _items.Items())
        if (auto* candidate = static_cast<WorkViewItem*>(row); candidate->Key().Takes(key)) {
            group = candidate;
            break;
        }
    // No group takes the key, so a new one is added to the list empty and filled below, by the
    // same path as an existing group.
    if (!group) {
        group = new WorkViewItem(key, {});
        _items.Append(group);
    }
    group->AddTask(task);
    groups.append(group);
}

void WorkViewModel::Follow()
{
    connect(_records.get(), &ProjectRecords::taskAdded, this, &WorkViewModel::Added);
    connect(_records.get(), &ProjectRecords::taskChanged, this, &WorkViewModel::Changed);
    connect(_records.get(), &ProjectRecords::taskRemoved, this, &WorkViewModel::Removed);
}

// Project lists can announce tasks of other parents, so a task is taken only when this parent's
// own list holds it.
void WorkViewModel::Added(const std::shared_ptr<Models::Task>& task)
{
    if (task && Belongs(*task))
        for (const auto& key : KeysOf(*task))
            Join(key, task);
}

// Takes the task out of the groups that no longer fit, joins those that now do, then recounts.
// When a category changes from Install to Test, the Install group lets the task go, even if it
// ends up empty, and the Test group is found or made.
void WorkViewModel::Changed(const std::shared_ptr<Models::Task>& task)
{
    if (!task)
        return;
    if (!Belongs(*task)) {
        // A task that moved to another parent.
        Removed(task);
        return;
    }
    const auto keys = KeysOf(*task);
    auto& groups = _memberOf[task.get()];
    // Each group is told to let go of the task in the same step that forgets the group, which
    // keeps both sides of the membership alike.
    groups.removeIf([&](WorkViewItem* group) {
        if (std::any_of(keys.begin(), keys.end(), [group](const auto& key) { return group->Key().Takes(key); }))
            return false;
        group->RemoveTask(*task);
        return true;
    });
    for (const auto& key : keys)
        Join(key, task);
    // Groups the task stayed in were not touched above, yet its hours or status may have changed,
    // so they are recounted here.
    for (auto* group : _memberOf.value(task.get()))
        group->Update();
}

void WorkViewModel::Removed(const std::shared_ptr<Models::Task>& task)
{
    if (!task)
        return;
    // The entry is taken out whole, so a task that comes back under the same address starts with
    // no groups and is joined anew.
    for (auto* group : _memberOf.take(task.get()))
        group->RemoveTask(*task);
}

void WorkViewModel::search(const QString& text)
{
    Logger::Info("User filtered to {0} on {1} {2}.", text, _parent.TypeName(), ParentId());
    _items.SetSearchText(text);
}

// An association that equals the project's name gives the parent's title. Otherwise the last part
// of the path is used: "North / Pump Room" becomes "Pump Room". A text with no parts, such as an
// empty one or "/", falls back to the parent's title.
QString WorkViewModel::WorkListTitle(const WorkViewItem& group) const
{
    const QString association = group.AssociatedWith();
    if (IsSameText(association, _parent.Project->ProjectName))
        return ParentTitle();
    const QStringList path = association.split('/', Qt::SkipEmptyParts);
    return path.isEmpty() ? ParentTitle() : path.last().trimmed();
}

void WorkViewModel::open(WorkViewItem* group)
{
    // The pointer is looked up among the groups before anything is read through it.
    if (!group || !_items.Items().contains(group))
        return;
    Logger::Info("Task group selected: {0} - {1}.", group->Category(), group->AssociatedWith());
    auto inputs = ParentInputs();
    inputs.insert("title", WorkListTitle(*group));
    // The new list compares later tasks with this category to decide whether they join, so it must
    // be the group's own text and not a caption.
    inputs.insert("category", group->Category());
    // The list is copied as it stands now, while the task records in it stay shared; the opened
    // page follows later additions through the record signals.
    inputs.insert("tasks", QVariant::fromValue(group->Tasks()));
    _screen.Navigator.Push(App::Pages::WorkList, inputs);
}

void WorkViewModel::addTask()
{
    // The form is given the parent as the project's tree holds it, which every other page shares.
    QVariantMap inputs{{"project", QVariant::fromValue(_records)}, {"parentType", int(_parent.Type)}};
    const auto roots = Entries(_parent.Project->Systems);
    if (_parent.Type == ParentEntityType::System) {
        std::shared_ptr<Models::System> found;
        // Each root group is searched in turn until one yields the system; null roots are skipped.
        // If none does, the error is logged and no form opens.
        for (auto it = roots.begin(); !found && it != roots.end(); ++it)
            if (*it)
                found = FindSystem(**it, ParentId());
        if (!found) {
            Logger::Error("Attemtping to add work to system {0} but that system wasn't found.", ParentId());
            return;
        }
        inputs.insert("system", QVariant::fromValue(found));
    } else if (_parent.Type == ParentEntityType::SubSystem) {
        std::shared_ptr<Models::SubSystem> found;
        for (auto it = roots.begin(); !found && it != roots.end(); ++it)
            if (*it)
                found = FindSubSystem(**it, ParentId());
        if (!found) {
            Logger::Error("Attemtping to add work to sub-system {0} but that sub-system wasn't found.", ParentId());
            return;
        }
        inputs.insert("subSystem", QVariant::fromValue(found));
    }
    Logger::Info("Add task button clicked on {0} {1}.", _parent.TypeName(), ParentId());
    _screen.Navigator.Push(App::Pages::AddTask, inputs);
}

// Unlike addTask, this passes on the parent records the view model was made with, without looking
// them up in the project's tree.
QVariantMap WorkViewModel::ParentInputs() const
{
    QVariantMap inputs{{"project", QVariant::fromValue(_records)}, {"parentType", int(_parent.Type)}};
    if (_parent.System)
        inputs.insert("system", QVariant::fromValue(_parent.System));
    if (_parent.SubSystem)
        inputs.insert("subSystem", QVariant::fromValue(_parent.SubSystem));
    return inputs;
}

// Shared by the work groups and the work list, which both call it while constructing and then rely
// on a usable parent and records that are not null. The screen name serves only to word the error.
IssueParent WorkParent(const std::shared_ptr<ProjectRecords>& records, ParentEntityType type,
                       std::shared_ptr<Models::System> system, std::shared_ptr<Models::SubSystem> subSystem,
                       const QString& screen)
{
    if (type != ParentEntityType::Project && type != ParentEntityType::System && type != ParentEntityType::SubSystem)
        throw Error("Unrecognized parent type for the " + screen + ".");
    // The records may still be null here, so the project is read only when they are there; the
    // null case is refused below.
    const IssueParent parent
        = IssueParent::Of(type, records ? records->Project() : nullptr, std::move(system), std::move(subSystem));
    parent.CheckPresent();
    if (!records)
        throw ArgumentError("project", "Project may not be null.");
    return parent;
}

// Searches depth first: the group's own systems, then each child group with all that lies below
// it. The first match wins, and null means that the id is nowhere under this group.
std::shared_ptr<Models::System> FindSystem(const Models::SystemGroup& group, int systemId)
{
    for (const auto& system : Entries(group.Systems))
        if (system && system->Id == systemId)
            return system;
    for (const auto& child : Entries(group.Children))
        if (child)
            if (auto found = FindSystem(*child, systemId))
                return found;
    return nullptr;
}

// Walks the groups as FindSystem does, but goes one step deeper, into the sub-systems of each
// system. Null entries are skipped at every step.
std::shared_ptr<Models::SubSystem> FindSubSystem(const Models::SystemGroup& group, int subSystemId)
{
    for (const auto& system : Entries(group.Systems))
        if (system)
            for (const auto& subSystem : Entries(system->SubSystems))
                if (subSystem && subSystem->Id == subSystemId)
                    return subSystem;
    for (const auto& child : Entries(group.Children))
        if (child)
            if (auto found = FindSubSystem(*child, subSystemId))
                return found;
    return nullptr;
}

} // namespace Vontarel::ViewModels
