// The count of writes in flight that the end of a session waits on: places in the lines and writes that name no
// record yet, and the patience after which the wait gives up.

#include "Client/WriteOrder.h"

#include "support/Await.h"

#include <gtest/gtest.h>

namespace Vontarel::Testing {
namespace {

using Client::RecordKind;
using Client::WriteOrder;
using namespace std::chrono_literals;

TEST(WriteOrderTest, TheEndOfASessionWaitsUntilNoWriteRunsOrItsPatienceEnds)
{
    WriteOrder writes;
    EXPECT_TRUE(Await(writes.SettledAsync(1ms)));

    auto first = writes.Join({{RecordKind::Note, 7}});
    auto second = writes.Join({{RecordKind::Note, 7}});
    auto create = std::make_unique<WriteOrder::Running>(writes.Begin());
    EXPECT_EQ(writes.RunningCount(), 3);
    EXPECT_FALSE(Await(writes.SettledAsync(20ms)));

    auto settled = writes.SettledAsync(Patience);
    first.Leave();
    create.reset();
    (void)WaitUntil([] { return false; }, 50ms);
    EXPECT_FALSE(settled.isReady()) << "the write waiting behind the first still runs";
    second.Leave();
    EXPECT_TRUE(Await(std::move(settled)));
    EXPECT_EQ(writes.RunningCount(), 0);
}

} // namespace
} // namespace Vontarel::Testing
