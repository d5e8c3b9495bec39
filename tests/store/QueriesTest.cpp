// The offline reads beside the project: one issue, the breadcrumbs, the project list and the issue lists.

#include "StoreFixture.h"

namespace Vontarel::Testing {
namespace {

using namespace Models;

class QueriesTest : public StoreTest
{
protected:
    // The base class has opened the store by now, so each test starts with the sample project
    // stored as a download. Storing a download queues no change, and the counts of 0 below rely on
    // that.
    QueriesTest() { Await(store->StoreProjectAsync(SampleProject())); }
};

TEST_F(QueriesTest, ReadsOneIssueWithAllItsFields)
{
    const auto issue = Await(store->GetIssueByIdAsync(60));
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->Category, "Electrical");
    EXPECT_EQ(issue->TaskId, 40);
    EXPECT_EQ(issue->ProjectId, ProjectId);
    ASSERT_EQ(issue->Notes->size(), 1);
    EXPECT_EQ(issue->Notes->first()->Files->size(), 2);
    // An id that is not stored gives null, not an exception.
    EXPECT_FALSE(Await(store->GetIssueByIdAsync(999)));
}

TEST_F(QueriesTest, NamesTheWayDownToAParent)
{
    // System 21 lies in groups A > B > C, yet its line is Project / B / C / S2: the top group is
    // left out, so S1, directly in A, follows Project at once. A task's line ends at its parent,
    // and an unknown id gives an empty line.
    const struct
    {
        std::function<Async<QString>()> Line;
        const char* Expected;
    } cases[] = {
        {[&] { return store->GetSubSystemHierarchyAsync(30); }, "Project / S1 / SS1"},
        {[&] { return store->GetSystemHierarchyAsync(21); }, "Project / B / C / S2"},
        {[&] { return store->GetTaskHierarchyAsync(42); }, "Project / S1 / SS1"},
        {[&] { return store->GetTaskHierarchyAsync(41); }, "Project / S1"},
        {[&] { return store->GetTaskHierarchyAsync(40); }, "Project"},
        {[&] { return store->GetTaskHierarchyAsync(999); }, ""},
        {[&] { return store->GetSystemHierarchyAsync(999); }, ""},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(Await(line()), expected);
}

TEST_F(QueriesTest, ListsTheStoredProjectWithItsOpenWork)
{
    const auto list = Await(store->GetLocalProjectListAsync(false));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0]->Name, "Tower");
    EXPECT_EQ(list[0]->WorkItemCount, 2); // one of the three tasks is complete
    // Issue 61 is closed, which leaves issue 60.
    EXPECT_EQ(list[0]->OpenIssueCount, 1);
    EXPECT_TRUE(Await(store->GetLocalProjectListAsync(true)).isEmpty());
    EXPECT_EQ(store->GetUnsyncedChangeCount(), 0);
    EXPECT_EQ(store->GetCurrentProjectId(), ProjectId);
}

TEST_F(QueriesTest, AppendsToTheIssueListsOfTheProject)
{
    Await(store->AddNewIssueCategoryAsync(ProjectId, "Electrical"));
    Await(store->AddNewIssueCategoryAsync(ProjectId, "Mechanical"));
    Await(store->AddNewIssuePriorityAsync(ProjectId, "Urgent"));
    // No project 999 is stored: the call must neither throw nor add to project 7.
    Await(store->AddNewIssuePriorityAsync(999, "Ignored"));
    const Project& read = Stored();
    EXPECT_EQ(*read.IssueCategories, (QStringList{"Electrical", "Mechanical"}));
    EXPECT_EQ(*read.IssuePriorities, (QStringList{"High", "Low", "Urgent"}));
    // Names added to the lists are not queued as changes for the server.
    EXPECT_EQ(Count(), 0);
}

} // namespace
} // namespace Vontarel::Testing
