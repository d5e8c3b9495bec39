#pragma once
// The systems tree of the open project as a touch list: one row per node on show, with its depth and whether it
// is open. Groups hold their sub-groups and then their systems, systems their sub-systems; the nodes are built
// once, sorted once, and hold the project's own records, so a page opened from a node edits what the tree shows
// and a renamed system or sub-system shows its new name in place, where it stood.
//
// A search shows the matching top-level groups; when none matches, every matching node below them, in tree
// order, as a top-level row of its own that keeps its subtree. Each search starts from the full tree, and clearing
// it brings the tree back with the branches that stood open before; every change reaches the view as rows
// removed, inserted or changed, never as a reset.
#include "Models/Records.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

#include <memory>
#include <optional>
#include <vector>

namespace Vontarel::ViewModels {

class ProjectRecords;

enum class SystemItemType { SystemGroup = 0, System = 1, SubSystem = 2 };

/// One node of the tree. Group and system nodes always have children, possibly none; sub-system nodes have no
/// list at all, so they never open.
struct ProjectSystemItemViewModel
{
    SystemItemType ItemType = SystemItemType::SystemGroup;
    QString Icon;
    std::optional<std::vector<std::unique_ptr<ProjectSystemItemViewModel>>> Children;
    std::shared_ptr<Models::SystemGroup> SystemGroup;
    std::shared_ptr<Models::System> System;
    std::shared_ptr<Models::SubSystem> SubSystem;

    /// Read from the record each time, so that a rename shows at once.
    QString Name() const;
};

class SystemsTreeViewViewModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the tree comes with its project's tab page")
    Q_PROPERTY(QString searchText READ SearchText WRITE SetSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, IconRole, IconSizeRole, DepthRole, ExpandedRole, ExpandableRole };

    explicit SystemsTreeViewViewModel(std::shared_ptr<ProjectRecords> records, QObject* parent = nullptr);
    ~SystemsTreeViewViewModel() override;

    /// The root nodes, one per top-level group.
    const std::vector<std::unique_ptr<ProjectSystemItemViewModel>>& ProjectSystems() const { return _roots; }
    const ProjectSystemItemViewModel* NodeAt(int row) const;

    QString SearchText() const { return _searchText; }
    void SetSearchText(const QString& text);
    int Count() const { return int(_rows.size()); }

    /// A group opens or closes; a system or sub-system asks for its page.
    Q_INVOKABLE void tap(int row);
    /// Opens or closes the row's node, whatever its kind, when it has children to show.
    Q_INVOKABLE void toggle(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void searchTextChanged();
    void countChanged();
    void systemTapped(std::shared_ptr<Models::System> system);
    void subSystemTapped(std::shared_ptr<Models::SubSystem> subSystem);

private:
    struct Row
    {
        const ProjectSystemItemViewModel* Node = nullptr;
        int Depth = 0;
        bool Expanded = false;
        bool operator==(const Row&) const = default;
    };

    std::vector<const ProjectSystemItemViewModel*> Shown() const;
    static QList<Row> RowsOf(const std::vector<const ProjectSystemItemViewModel*>& roots);
    void Show(const QList<Row>& wanted);
    void NameChanged(const void* record);

    std::shared_ptr<ProjectRecords> _records;
    std::vector<std::unique_ptr<ProjectSystemItemViewModel>> _roots;
    QList<Row> _rows;
    /// The rows of the whole tree while a search shows its own.
    QList<Row> _tree;
    QString _searchText;
};

} // namespace Vontarel::ViewModels
