#include "Helpers/MirelFont.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"
#include "ViewModels/Systems/SystemsTreeViewViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Helpers::MirelFont;
using ViewModels::ProjectRecords;
using ViewModels::ProjectSystemItemViewModel;
using ViewModels::SystemItemType;
using Tree = ViewModels::SystemsTreeViewViewModel;

std::shared_ptr<SubSystem> MakeSubSystem(int id, const QString& name)
{
    auto subSystem = std::make_shared<SubSystem>();
    subSystem->Id = id;
    subSystem->SubItemName = name;
    return subSystem;
}

std::shared_ptr<System> MakeSystem(int id, const QString& name, QList<std::shared_ptr<SubSystem>> subSystems = {})
{
    auto system = std::make_shared<System>();
    system->Id = id;
    system->SystemName = name;
    system->SubSystems = std::move(subSystems);
    return system;
}

std::shared_ptr<SystemGroup> MakeGroup(const QString& name, int projectId, QList<std::shared_ptr<SystemGroup>> children,
                                       QList<std::shared_ptr<System>> systems = {})
{
    auto group = std::make_shared<SystemGroup>();
    group->SystemGroupName = name;
    group->ProjectId = projectId;
    group->Children = std::move(children);
    group->Systems = std::move(systems);
    return group;
}

/// The nodes below `nodes`, one line each, indented by depth: "name icon".
QStringList Outline(const std::vector<std::unique_ptr<ProjectSystemItemViewModel>>& nodes, int depth = 0)
{
    QStringList lines;
    for (const auto& node : nodes) {
        const QString icon = node->ItemType == SystemItemType::SystemGroup
                                 ? (node->Icon == MirelFont::Folder() ? " folder" : " briefcase")
                                 : QString();
        lines.append(QString(depth * 2, ' ') + node->Name() + icon);
        if (node->Children)
            lines += Outline(*node->Children, depth + 1);
    }
    return lines;
}

/// The rows on show, one line each, indented by depth; "+" marks an open row, "-" a closed one, "." a leaf.
QStringList Rows(const Tree& tree)
{
    QStringList rows;
    for (int row = 0; row < tree.rowCount(); ++row) {
        const auto at = tree.index(row);
        const QString mark = !at.data(Tree::ExpandableRole).toBool() ? "."
                             : at.data(Tree::ExpandedRole).toBool()  ? "+"
                                                                     : "-";
        rows.append(QString(at.data(Tree::DepthRole).toInt() * 2, ' ') + mark + at.data(Tree::NameRole).toString());
    }
    return rows;
}

QStringList Roots(const Tree& tree)
{
    QStringList roots;
    for (int row = 0; row < tree.rowCount(); ++row)
        if (tree.index(row).data(Tree::DepthRole).toInt() == 0)
            roots.append(tree.index(row).data(Tree::NameRole).toString());
    return roots;
}

/// A tree over a project built in the test, watched by the model tester and never reset.
class SystemsTreeTest : public testing::Test
{
protected:
    void Build(ChildList<SystemGroup> groups)
    {
        project->Id = 42;
        project->Systems = std::move(groups);
        records = std::make_shared<ProjectRecords>(project, hub);
        tree = std::make_unique<Tree>(records);
        tester = std::make_unique<QAbstractItemModelTester>(tree.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        resets = std::make_unique<QSignalSpy>(tree.get(), &QAbstractItemModel::modelReset);
    }

    /// Two wings: systems with and without sub-systems, a nested group, names that differ only in blanks and case.
    void BuildSite()
    {
        Build(QList{
            MakeGroup(
                "South Wing", 1,
                {MakeGroup("Plant Room", 1, {},
                           {MakeSystem(20, "North Riser"), MakeSystem(21, "Boiler", {MakeSubSystem(210, "Burner")})})},
                {MakeSystem(22, "Air Compressor")}),
            MakeGroup("North Wing", 1, {},
                      {MakeSystem(11, "Chilled Water", {MakeSubSystem(110, "Pump  A")}),
                       MakeSystem(10, "Air Handler", {MakeSubSystem(100, "Fan"), MakeSubSystem(101, "air filter")})}),
        });
    }

    void TearDown() override { EXPECT_EQ(resets->size(), 0); }

    TestLog log;
    Messaging::MessageHub hub;
    std::shared_ptr<Project> project = std::make_shared<Project>();
    std::shared_ptr<ProjectRecords> records;
    std::unique_ptr<Tree> tree;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<QSignalSpy> resets;
};

TEST_F(SystemsTreeTest, EachLevelSortsByItsOwnFirstKeyThenByNameAndGroupsTakeTheirIconByLevel)
{
    auto fanB = MakeSystem(5, "Fan");
    auto fanA = MakeSystem(4, "Fan");
    Build(QList{
        // No sub-groups: after every root group that has some, whatever its name.
        MakeGroup("Alpha", 7, {}, {MakeSystem(1, "Duct")}),
        MakeGroup("Gamma", 3, {MakeGroup("Kilo", 0, {})}),
        MakeGroup("Beta", 0,
                  {// Below the top the first key is having systems; sub-groups do not count.
                   MakeGroup("Apple", 9, {MakeGroup("Deep", 9, {}, {MakeSystem(2, "Vent")})}),
                   MakeGroup("Zulu", 0, {}, {MakeSystem(3, "Riser")})},
                  {MakeSystem(6, "Pump"), fanB, fanA,
                   MakeSystem(7, "chiller",
                              {MakeSubSystem(70, "cherry"), MakeSubSystem(71, "apple"), MakeSubSystem(72, QString()),
                               MakeSubSystem(73, "Banana"), MakeSubSystem(74, "apple")})}),
    });

    EXPECT_EQ(Outline(tree->ProjectSystems()), (QStringList{
                                                   "Beta folder",
                                                   "  Zulu briefcase",
                                                   "    Riser",
                                                   "  Apple folder",
                                                   "    Deep folder",
                                                   "      Vent",
                                                   "  chiller",
                                                   "    ",
                                                   "    apple",
                                                   "    apple",
                                                   "    Banana",
                                                   "    cherry",
                                                   "  Fan",
                                                   "  Fan",
                                                   "  Pump",
                                                   "Gamma briefcase",
                                                   "  Kilo briefcase",
                                                   "Alpha briefcase",
                                                   "  Duct",
                                               }));
    // Equal names keep the record's order.
    const auto& beta = *tree->ProjectSystems()[0]->Children;
    EXPECT_EQ(beta[3]->System, fanB);
    EXPECT_EQ(beta[4]->System, fanA);
    const auto& chiller = *beta[2]->Children;
    EXPECT_EQ(chiller[1]->SubSystem->Id, 71);
    EXPECT_EQ(chiller[2]->SubSystem->Id, 74);
    EXPECT_FALSE(chiller[0]->Children.has_value());

    // The top-level groups stand open, everything below them closed.
    EXPECT_EQ(Rows(*tree), (QStringList{"+Beta", "  -Zulu", "  -Apple", "  -chiller", "  -Fan", "  -Fan", "  -Pump",
                                        "+Gamma", "  -Kilo", "+Alpha", "  -Duct"}));
}

TEST_F(SystemsTreeTest, AGroupThatContainsItsOwnAncestorStopsThere)
{
    auto top = MakeGroup("Top", 1, {}, {MakeSystem(1, "Pump")});
    auto middle = MakeGroup("Middle", 1, {top}, {MakeSystem(2, "Fan")});
    top->Children = QList{middle};
    Build(QList{top});

    EXPECT_EQ(Outline(tree->ProjectSystems()), (QStringList{"Top briefcase", "  Middle folder", "    Fan", "  Pump"}));
    middle->Children.reset(); // lets the records go
}

TEST_F(SystemsTreeTest, AProjectWithoutGroupsShowsNothingWhateverTheSearch)
{
    Build(std::nullopt);
    EXPECT_EQ(tree->rowCount(), 0);
    tree->SetSearchText("a");
    EXPECT_EQ(tree->rowCount(), 0);
    EXPECT_FALSE(log.Contains("on the system tree page"));
}

TEST_F(SystemsTreeTest, SearchShowsMatchingTopLevelGroupsOrElseEveryMatchBelowThemInTreeOrder)
{
    BuildSite();
    const QStringList full = Rows(*tree);

    const struct
    {
        QString text;
        QStringList roots;
        bool searchedBelow;
    } cases[] = {
        // Top-level groups with sub-groups stand first.
        {"WING", {"South Wing", "North Wing"}, false},
        {"south", {"South Wing"}, false},
        // A top-level match hides the system of the same name elsewhere.
        {"north", {"North Wing"}, false},
        // Below the top: a node before its descendants, a group's sub-groups before its systems.
        {"AIR", {"Air Compressor", "Air Handler", "air filter"}, true},
        {"r", {"North Wing"}, false},
        {"er", {"Boiler", "Burner", "North Riser", "Air Handler", "air filter", "Chilled Water"}, true},
        {"  ", {"Pump  A"}, true},
        {"burner ", {}, true},
        {"nothing at all", {}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text.toStdString());
        tree->SetSearchText(each.text);
        EXPECT_EQ(Roots(*tree), each.roots);
        EXPECT_EQ(log.Contains(QString("User filtered to %1 on the system tree page for project 42.").arg(each.text)),
                  each.searchedBelow);
    }

    // A match keeps its whole subtree under it, and shows again on its own where it matches too.
    tree->SetSearchText("air");
    EXPECT_EQ(Rows(*tree), (QStringList{"+Air Compressor", "+Air Handler", "  .air filter", "  .Fan", ".air filter"}));

    tree->SetSearchText(QString());
    EXPECT_EQ(Rows(*tree), full);
}

TEST_F(SystemsTreeTest, TappingAGroupTogglesItAndTappingASystemOrSubSystemOpensIt)
{
    BuildSite();
    QSignalSpy systems(tree.get(), &Tree::systemTapped);
    QSignalSpy subSystems(tree.get(), &Tree::subSystemTapped);
    const QStringList full = Rows(*tree);
    ASSERT_EQ(full, (QStringList{"+South Wing", "  -Plant Room", "  -Air Compressor", "+North Wing", "  -Air Handler",
                                 "  -Chilled Water"}));

    tree->tap(0);
    EXPECT_EQ(Rows(*tree), (QStringList{"-South Wing", "+North Wing", "  -Air Handler", "  -Chilled Water"}));
    tree->tap(0);
    EXPECT_EQ(Rows(*tree), full);

    // A system opens its page; its expander shows its sub-systems.
    tree->tap(4);
    ASSERT_EQ(systems.size(), 1);
    EXPECT_EQ(systems[0][0].value<std::shared_ptr<System>>()->Id, 10);
    EXPECT_EQ(Rows(*tree), full);
    tree->toggle(4);
    EXPECT_EQ(Rows(*tree).mid(4, 3), (QStringList{"  +Air Handler", "    .air filter", "    .Fan"}));
    tree->tap(5);
    ASSERT_EQ(subSystems.size(), 1);
    EXPECT_EQ(subSystems[0][0].value<std::shared_ptr<SubSystem>>()->Id, 101);
    EXPECT_EQ(Rows(*tree).size(), full.size() + 2);

    // Closing a group drops everything below it; opened again, its children stand closed.
    tree->tap(3);
    tree->tap(3);
    EXPECT_EQ(Rows(*tree), full);
    EXPECT_TRUE(log.Contains("User clicked on subsystem 101 on the project 42 system tree view page."));
}

TEST_F(SystemsTreeTest, ClearingTheSearchBringsBackTheBranchesThatStoodOpenAndNoneOpenedInTheSearch)
{
    BuildSite();
    // Open a system, and close a top-level group.
    tree->toggle(4);
    tree->tap(0);
    const QStringList opened = Rows(*tree);
    ASSERT_EQ(opened, (QStringList{"-South Wing", "+North Wing", "  +Air Handler", "    .air filter", "    .Fan",
                                   "  -Chilled Water"}));

    // A search of several keystrokes, with a branch opened and one closed in its own rows.
    for (const QString text : {"a", "ai", "air"})
        tree->SetSearchText(text);
    tree->toggle(0);
    tree->toggle(1);
    ASSERT_NE(Rows(*tree), opened);
    tree->SetSearchText(QString());
    EXPECT_EQ(Rows(*tree), opened);

    // The tree left so is what the next search comes back to.
    tree->toggle(5);
    const QStringList reopened = Rows(*tree);
    tree->SetSearchText("wing");
    EXPECT_EQ(Roots(*tree), (QStringList{"South Wing", "North Wing"}));
    tree->SetSearchText("");
    EXPECT_EQ(Rows(*tree), reopened);
}

TEST_F(SystemsTreeTest, ARenamedSystemOrSubSystemShowsItsNewNameWhereItStood)
{
    BuildSite();
    tree->toggle(4);
    QSignalSpy changed(tree.get(), &QAbstractItemModel::dataChanged);

    // Announced as a copy, as the synchronisation pass does, and as the record itself, as a details page does.
    auto renamed = std::make_shared<System>(*records->FindSystem(10));
    renamed->SystemName = "Zeta Handler";
    hub.Send<Messaging::EntityUpdatedMessage, std::shared_ptr<System>>(Messaging::MessageIds::SystemUpdated, renamed);
    const auto filter = records->FindSubSystem(101);
    filter->SubItemName = "Coil";
    hub.Send<Messaging::EntityUpdatedMessage, std::shared_ptr<SubSystem>>(Messaging::MessageIds::SubSystemUpdated,
                                                                          filter);

    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 4);
    EXPECT_EQ(changed[1][0].toModelIndex().row(), 5);
    EXPECT_EQ(Rows(*tree).mid(4, 3), (QStringList{"  +Zeta Handler", "    .Coil", "    .Fan"}));

    // The search reads the new names too.
    tree->SetSearchText("zeta");
    EXPECT_EQ(Roots(*tree), QStringList{"Zeta Handler"});
    tree->SetSearchText("air filter");
    EXPECT_TRUE(Roots(*tree).isEmpty());
}

/// The demo project from the server: every system and sub-system stands in the tree, as the project's own records.
class SystemsTreeProjectTest : public ProjectsTest
{};

TEST_F(SystemsTreeProjectTest, TheTreeHoldsTheOpenProjectsOwnRecords)
{
    Open();
    Tree tree(records);
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_GT(tree.rowCount(), 0);

    int systems = 0;
    int subSystems = 0;
    std::function<void(const std::vector<std::unique_ptr<ProjectSystemItemViewModel>>&)> walk = [&](const auto& nodes) {
        for (const auto& node : nodes) {
            if (node->System) {
                ++systems;
                EXPECT_EQ(records->FindSystem(node->System->Id), node->System);
            }
            if (node->SubSystem) {
                ++subSystems;
                EXPECT_EQ(records->FindSubSystem(node->SubSystem->Id), node->SubSystem);
            }
            if (node->Children)
                walk(*node->Children);
        }
    };
    walk(tree.ProjectSystems());
    EXPECT_GT(systems, 0);
    EXPECT_GT(subSystems, 0);
}

} // namespace
} // namespace Vontarel::Testing
