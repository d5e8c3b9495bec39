// A screen's edit on the wire: in the file before it leaves, but not counted until it fails; queued by a start
// that finds it there.

#include "OnlineFixture.h"
#include "Store/StoreErrors.h"

namespace Vontarel::Testing {
namespace {

using namespace Models;

class OnTheWireTest : public OnlineTest
{};

// Whether the server took the save, nobody knows while it is on the wire. A device that opens the file meanwhile, as
// the app does when it starts again after a kill, cannot know either, and queues the newer values: once, however
// often it starts. No download may replace the project under the save.
TEST_F(OnTheWireTest, AnEditOnTheWireIsNotCountedAndIsQueuedOnceByAStartMeanwhile)
{
    auto system = std::make_shared<System>(FirstSystem());
    server.AddFault({"PUT", "/api/systems/*", Fault::Hang});
    system->Location = "On the wire";
    auto save = client->Systems().UpdateAsync(system, false);
    ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == 1; }));
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(counts.isEmpty());
    EXPECT_THROW(Await(store->StoreProjectAsync(ServerProject())), Store::UnsyncedChangesPending);

    for (int start = 0; start < 2; ++start) {
        TestHost started;
        started.Project = projectId;
        Messaging::MessageHub startedHub;
        Store::LocalService device(started, startedHub, folder.path());
        EXPECT_EQ(device.GetPendingSyncCount(projectId), 1) << "start " << start;
        const auto held = Await(device.GetProjectAsync(projectId));
        ASSERT_TRUE(held);
        EXPECT_EQ(Json::Write(*held).count("\"Location\":\"On the wire\""), 1);
    }

    server.ClearFaults();
    server.Release();
    EXPECT_TRUE(Await(std::move(save)));
    EXPECT_EQ(Count(), 0) << "the server took it";
    EXPECT_TRUE(SameProject(Comparable(Stored()), Comparable(*ServerProject())));
}

} // namespace
} // namespace Vontarel::Testing
