/*
 * Shows a project's groups, systems and sub-systems as a tree, flattened into a list model whose
 * rows carry their depth. Builder makes the nodes once, and _roots owns them from then on; the
 * rows hold plain pointers into them, so the nodes must stay put as long as the model lives.
 * Opening, closing and searching change just the rows, and each such change is announced to the
 * view around the moment it is made. A renamed record needs no new node, because names are read
 * from the record at each call.
 */
#include "ViewModels/Systems/SystemsTreeViewViewModel.h"

#include "Converters/StatusConverters.h"
#include "Helpers/MirelFont.h"
#include "Logging/Logger.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Shared/SearchableList.h"

#include <QCollator>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace Vontarel::ViewModels {

using Helpers::MirelFont;
using Node = ProjectSystemItemViewModel;
using Nodes = std::vector<std::unique_ptr<Node>>;

// Reads the one record that ItemType points to, so a node must have that record set; the other two
// stay null. The last return is reached only by a value outside the enum.
QString ProjectSystemItemViewModel::Name() const
{
    switch (ItemType) {
    case SystemItemType::SystemGroup:
        return SystemGroup->SystemGroupName;
    case SystemItemType::System:
        return System->SystemName;
    case SystemItemType::SubSystem:
        return SubSystem->SubItemName;
    }
    return {};
}

namespace {

// An absent list and an empty one both count as having none.
template <typename Record>
bool HasAny(const Models::ChildList<Record>& list)
{
    return list && !list->isEmpty();
}

/// The list's records, null entries left out, by a first key that puts `first` ones ahead, then by name; equal ones
/// keep their order.
template <typename Record, typename First, typename Name>
QList<std::shared_ptr<Record>> Ordered(const QCollator& collator, const Models::ChildList<Record>& list, First first,
                                       Name name)
{
    QList<std::shared_ptr<Record>> records;
    for (const auto& record : list.value_or(QList<std::shared_ptr<Record>>()))
        if (record)
            records.append(record);
    QList<qsizetype> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal keys fall back to the place in the list, which keeps the sort stable.
    std::sort(order.begin(), order.end(), [&](qsizetype left, qsizetype right) {
        // The first key outranks the name: system B with sub-systems comes before system A without
        // any. Names are compared only when both sides agree on that key.
        const bool leftFirst = first(*records[left]);
        if (leftFirst != first(*records[right]))
            return leftFirst;
        const int byName = collator.compare(name(*records[left]), name(*records[right]));
        return byName != 0 ? byName < 0 : left < right;
    });
    QList<std::shared_ptr<Record>> ordered;
    ordered.reserve(records.size());
    for (const auto at : order)
        ordered.append(records[at]);
    return ordered;
}

/// Builds the tree once. A group met again, as a parent link that loops back would make it, is left out there.
class Builder
{
public:
    Nodes Roots(const Models::Project& project)
    {
        // Top-level groups with sub-groups come first; below the top, groups with systems do.
        const auto groups = Ordered(
            _collator, project.Systems, [](const Models::SystemGroup& group) { return HasAny(group.Children); },
            [](const Models::SystemGroup& group) { return group.SystemGroupName; });
        return Groups(groups, true);
    }

private:
    Nodes Groups(const QList<std::shared_ptr<Models::SystemGroup>>& groups, bool top)
    {
        Nodes nodes;
        for (const auto& group : groups) {
            if (_seen.contains(group.get()))
                continue;
            // Marked before its children are built, so a descendant that links back to this group
            // finds it already seen and the recursion ends. With A holding B and B holding A, the
            // result is A with B below it and nothing under B from that link.
            _seen.insert(group.get());
            auto node = std::make_unique<Node>();
            node->ItemType = SystemItemType::SystemGroup;
            // A group without a project shows a folder at the top and a briefcase below it; one with a project
            // the other way round.
            node->Icon = (group->ProjectId == 0) == top ? MirelFont::Folder() : MirelFont::Briefcase();
            node->SystemGroup = group;
            const auto children = Ordered(
                _collator, group->Children, [](const Models::SystemGroup& child) { return HasAny(child.Systems); },
                [](const Models::SystemGroup& child) { return child.SystemGroupName; });
            // Sub-groups come first, then the group's own systems. Children is set even when it
            // ends up empty, which makes every group expandable and lets Collect dereference it.
            node->Children = Groups(children, false);
            for (auto& system : Systems(*group))
                node->Children->push_back(std::move(system));
            nodes.push_back(std::move(node));
        }
        return nodes;
    }

    Nodes Systems(const Models::SystemGroup& group) const
    {
        Nodes nodes;
        const auto systems = Ordered(
            _collator, group.Systems, [](const Models::System& system) { return HasAny(system.SubSystems); },
            [](const Models::System& system) { return system.SystemName; });
        for (const auto& system : systems) {
            auto node = std::make_unique<Node>();
            node->ItemType = SystemItemType::System;
            node->Icon = MirelFont::Gear();
            node->System = system;
            // Gives a system an empty list of children at once, for the push_back below and so
            // that it counts as expandable even without sub-systems. The leaves get no list, which
            // is how the rest of the code tells them apart.
            node->Children.emplace();
            // The first key is the same for all, so sub-systems are sorted by name alone.
            const auto subSystems = Ordered(
                _collator, system->SubSystems, [](const Models::SubSystem&) { return false; },
                [](const Models::SubSystem& subSystem) { return subSystem.SubItemName; });
            for (const auto& subSystem : subSystems) {
                auto leaf = std::make_unique<Node>();
                leaf->ItemType = SystemItemType::SubSystem;
                leaf->Icon = MirelFont::Gear();
                leaf->SubSystem = subSystem;
                node->Children->push_back(std::move(leaf));
            }
            nodes.push_back(std::move(node));
        }
        return nodes;
    }

    const QCollator _collator = TextCollator();
    QSet<const Models::SystemGroup*> _seen;
};

// Adds the matching descendants of a node in tree order, parent before child. The node itself is
// not tested, and it must have Children. A match does not stop the descent, so matches below it
// are found as well.
void Collect(const Node& node, const QString& foldedSearch, std::vector<const Node*>& found)
{
    for (const auto& child : *node.Children) {
        if (Contains(child->Name(), foldedSearch))
            found.push_back(child.get());
        if (child->Children)
            Collect(*child, foldedSearch, found);
    }
}

} // namespace

// The tree is built from _records, so that member has to be initialized before _roots. A group or
// system added to the project later does not appear, as the tree is not built again.
SystemsTreeViewViewModel::SystemsTreeViewViewModel(std::shared_ptr<ProjectRecords> records, QObject* parent)
    : QAbstractListModel(parent)
    , _records(std::move(records))
    , _roots(Builder().Roots(*_records->Project()))
{
    _rows = RowsOf(Shown());
    connect(_records.get(), &ProjectRecords::systemChanged, this,
            [this](const std::shared_ptr<Models::System>& system) { NameChanged(system.get()); });
    connect(_records.get(), &ProjectRecords::subSystemChanged, this,
            [this](const std::shared_ptr<Models::SubSystem>& subSystem) { NameChanged(subSystem.get()); });
}

SystemsTreeViewViewModel::~SystemsTreeViewViewModel() = default;

const ProjectSystemItemViewModel* SystemsTreeViewViewModel::NodeAt(int row) const
{
    // A row out of range gives null, which tap and toggle take as nothing to do.
    return row >= 0 && row < _rows.size() ? _rows[row].Node : nullptr;
}

void SystemsTreeViewViewModel::SetSearchText(const QString& text)
{
    if (text == _searchText)
        return;
    // The tree as the user left it, with the branches opened there, comes back when the search is cleared; each
    // search's rows start afresh.
    if (_searchText.isEmpty())
        _tree = _rows;
    // _tree is saved only on the step from no search to a search. Going from "pu" to "pump" leaves
    // it alone, so clearing the text still restores the rows from before "pu". Shown reads
    // _searchText, so the new text must be in place before it is called.
    _searchText = text;
    emit searchTextChanged();
    Show(_searchText.isEmpty() ? _tree : RowsOf(Shown()));
}

// Without a search these are the roots. With one, root names are tried first, and a single
// matching root keeps the search from going deeper; only when none matches are the levels below
// searched.
std::vector<const ProjectSystemItemViewModel*> SystemsTreeViewViewModel::Shown() const
{
    std::vector<const Node*> shown;
    if (_searchText.isEmpty()) {
        for (const auto& root : _roots)
            shown.push_back(root.get());
        return shown;
    }
    const QString foldedSearch = SearchFold(_searchText);
    for (const auto& root : _roots)
        if (Contains(root->Name(), foldedSearch))
            shown.push_back(root.get());
    if (!shown.empty() || _roots.empty())
        return shown;
    for (const auto& root : _roots)
        Collect(*root, foldedSearch, shown);
    Logger::Info("User filtered to {0} on the system tree page for project {1}.", _searchText, _records->Project()->Id);
    return shown;
}

QList<SystemsTreeViewViewModel::Row> SystemsTreeViewViewModel::RowsOf(const std::vector<const Node*>& roots)
{
    // The roots on show stand open, everything below them closed.
    QList<Row> rows;
    for (const auto* root : roots) {
        // A match that can have children stands open too, with them at depth 1. A child that
        // matches as well therefore appears twice: under its parent and as a row of its own at
        // depth 0.
        const bool open = root->Children.has_value();
        rows.append({root, 0, open});
        if (open)
            for (const auto& child : *root->Children)
                rows.append({child.get(), 1, false});
    }
    return rows;
}

// Going from A, B, C, D to A, X, D keeps one row at each end: rows 1 to 2 are removed, then row 1
// is inserted. The view is told of those alone and need not reset.
void SystemsTreeViewViewModel::Show(const QList<Row>& wanted)
{
    // Rows kept at either end stay; what lies between goes out and the new middle comes in.
    const int before = Count();
    qsizetype head = 0;
    while (head < _rows.size() && head < wanted.size() && _rows[head] == wanted[head])
        ++head;
    qsizetype tail = 0;
    // Taking head off both sizes keeps a row from counting at both ends. From A to A, A, head is 1
    // and tail 0, so one row is inserted.
    while (tail < _rows.size() - head && tail < wanted.size() - head
           && _rows[_rows.size() - 1 - tail] == wanted[wanted.size() - 1 - tail])
        ++tail;
    const auto oldMiddle = _rows.size() - head - tail;
    const auto newMiddle = wanted.size() - head - tail;
    if (oldMiddle > 0) {
        beginRemoveRows({}, int(head), int(head + oldMiddle - 1));
        _rows.remove(head, oldMiddle);
        endRemoveRows();
    }
    if (newMiddle > 0) {
        beginInsertRows({}, int(head), int(head + newMiddle - 1));
        _rows = wanted; // its ends are the rows kept
        endInsertRows();
    }
    if (Count() != before)
        emit countChanged();
}

void SystemsTreeViewViewModel::tap(int row)
{
    const auto* node = NodeAt(row);
    if (!node)
        return;
    // A tap opens or closes a group, but on a system it asks for the system's page; a system's
    // branch is opened through toggle.
    switch (node->ItemType) {
    case SystemItemType::SystemGroup:
        toggle(row);
        return;
    case SystemItemType::System:
        Logger::Info("User clicked on system {0} on the project {1} system tree view page.", node->System->Id,
                     _records->Project()->Id);
        emit systemTapped(node->System);
        return;
    case SystemItemType::SubSystem:
        Logger::Info("User clicked on subsystem {0} on the project {1} system tree view page.", node->SubSystem->Id,
                     _records->Project()->Id);
        emit subSystemTapped(node->SubSystem);
        return;
    }
}

void SystemsTreeViewViewModel::toggle(int row)
{
    const auto* node = NodeAt(row);
    if (!node || !node->Children)
        return;
    const int depth = _rows[row].Depth;
    const QModelIndex at = index(row);
    if (_rows[row].Expanded) {
        // The branch is the run of deeper rows that follows. With depths 0, 1, 2, 2, 1, closing
        // row 1 stops at row 3 and removes rows 2 to 3.
        int last = row;
        while (last + 1 < _rows.size() && _rows[last + 1].Depth > depth)
            ++last;
        _rows[row].Expanded = false;
        emit dataChanged(at, at, {ExpandedRole});
        if (last > row) {
            beginRemoveRows({}, row + 1, last);
            _rows.remove(row + 1, last - row);
            endRemoveRows();
            emit countChanged();
        }
        return;
    }
    _rows[row].Expanded = true;
    emit dataChanged(at, at, {ExpandedRole});
    // An empty branch counts as open but has no rows to announce; going on would give
    // beginInsertRows a last row before its first.
    if (node->Children->empty())
        return;
    QList<Row> children;
    children.reserve(qsizetype(node->Children->size()));
    // Children come in closed, so branches that were open below before this one was closed are not
    // opened again.
    for (const auto& child : *node->Children)
        children.append({child.get(), depth + 1, false});
    beginInsertRows({}, row + 1, row + int(children.size()));
    // Makes room with blank rows and then fills them, all before endInsertRows, after which the
    // view may read them.
    _rows.insert(row + 1, children.size(), Row{});
    std::copy(children.cbegin(), children.cend(), _rows.begin() + row + 1);
    endInsertRows();
    emit countChanged();
}

// Goes through all rows without stopping at a hit, since a search can show the same node twice. A
// record in a closed branch has no row to announce and shows its new name when the branch opens.
void SystemsTreeViewViewModel::NameChanged(const void* record)
{
    // The node stays where it was sorted; only its label follows.
    for (int row = 0; row < _rows.size(); ++row) {
        const auto* node = _rows[row].Node;
        if (node->System.get() == record || node->SubSystem.get() == record)
            emit dataChanged(index(row), index(row), {NameRole});
    }
}

// The list is flat to Qt: rows have no children, and the tree's shape is told by DepthRole alone.
int SystemsTreeViewViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant SystemsTreeViewViewModel::data(const QModelIndex& index, int role) const
{
    // Turns away an invalid index, one beyond the last row and one with a parent, so _rows is read
    // within its bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = _rows[index.row()];
    switch (role) {
    case NameRole:
        return row.Node->Name();
    case IconRole:
        return row.Node->Icon;
    case IconSizeRole:
        return Converters::ItemTypeFontSize(int(row.Node->ItemType));
    case DepthRole:
        return row.Depth;
    case ExpandedRole:
        return row.Expanded;
    case ExpandableRole:
        return row.Node->Children.has_value();
    default:
        return {};
    }
}

// QML delegates use these names, so renaming one means changing the delegates too.
QHash<int, QByteArray> SystemsTreeViewViewModel::roleNames() const
{
    return {{NameRole, "name"},   {IconRole, "icon"},         {IconSizeRole, "iconSize"},
            {DepthRole, "depth"}, {ExpandedRole, "expanded"}, {ExpandableRole, "expandable"}};
}

} // namespace Vontarel::ViewModels
