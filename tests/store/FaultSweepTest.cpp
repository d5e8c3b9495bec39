// The day's work sent through a pass that meets a failure at every request, or at every write of the database, in
// turn; a clean pass afterwards must leave the server and the device agreeing, with nothing lost or doubled.

#include "FaultyFiles.h"
#include "OnlineFixture.h"

namespace Vontarel::Testing {
namespace {

/// One device and server, made afresh for each failure.
class World : public OnlineTest
{
public:
    void TestBody() override {}

    /// A pass that may fail; what it throws is what a screen would be shown.
    bool TryPass()
    {
        try {
            return Await(store->SyncChangesWithServerAsync());
        } catch (const std::exception&) {
            return false;
        }
    }

    void FinishCleanly()
    {
        server.ClearFaults();
        FaultyFiles::Disarm();
        for (int pass = 0; pass < 3 && Count() > 0; ++pass)
            TryPass();
        EXPECT_EQ(Count(), 0);
    }
};

struct RequestFault
{
    const char* Name;
    Fault Kind;
    int Status;
};

class RequestFaultTest : public testing::TestWithParam<RequestFault>
{};

TEST_P(RequestFaultTest, LosesAndDoublesNothing)
{
    const RequestFault fault = GetParam();
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(testing::Message() << "request " << nth);
        World world;
        world.DoDaysWork();
        world.server.ClearRequests();
        world.server.AddFault({"", "/api/**", fault.Kind, fault.Status, nth});
        world.TryPass();
        const bool reached = world.server.Requests().size() >= nth;
        world.FinishCleanly();
        world.ExpectDaysWorkOnServer(false);
        EXPECT_TRUE(
            SameProject(OnlineTest::Comparable(world.Stored()), OnlineTest::Comparable(*world.ServerProject())));
        if (!reached || HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, RequestFaultTest,
                         testing::Values(RequestFault{"ServerError", Fault::Status, 500},
                                         RequestFault{"Dropped", Fault::Drop, 0},
                                         RequestFault{"NotAuthorized", Fault::Status, 401}),
                         [](const auto& info) { return info.param.Name; });

TEST(DatabaseFaultTest, LosesNothingAndDoublesAtMostTheRecordWhoseCommitFailed)
{
    FaultyFiles::Install();
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(testing::Message() << "write " << nth);
        World world;
        world.DoDaysWork();
        FaultyFiles::FailWrite(nth);
        world.TryPass();
        const bool reached = FaultyFiles::Failed();
        world.FinishCleanly();
        world.ExpectDaysWorkOnServer(true);
        if (!reached || HasFailure())
            break;
    }
}

} // namespace
} // namespace Vontarel::Testing
