/*
 * Pins down how Format, FlattenText and SplitCamelCase treat unmatched places, mixed line breaks
 * and runs of capitals.
 */
#include "Core/Text.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Vontarel::Testing {

TEST(Text, FormatFillsPlacesOnce)
{
    // The inserted "{1}" stays as text, because filled-in values are not searched for places
    // again.
    EXPECT_EQ(Format("Project {0} has {1} to sync.", QString("{1} %1"), 3), "Project {1} %1 has 3 to sync.");
    EXPECT_EQ(Format("{1}{0}{2} {x} {", "a", "b"), "ba{2} {x} {");
}

TEST(Text, FlattenTextJoinsLines)
{
    // "\r\n" is one break and gives one space; "\n\n" gives two.
    EXPECT_EQ(FlattenText("a\r\nb\rc\n\nd\te"), "a b c  d\te");
    EXPECT_EQ(FlattenText(" \n "), " \n ");
    EXPECT_TRUE(FlattenText({}).isNull());
}

TEST(Text, SplitCamelCaseMakesWords)
{
    const std::pair<QString, QString> cases[] = {
        {"AwaitingVerification", "Awaiting Verification"},
        {"NA", "NA"},
        {"HVACSystem", "HVAC System"},
        {"Level2Plant", "Level 2 Plant"},
    };
    for (const auto& [name, words] : cases)
        EXPECT_EQ(SplitCamelCase(name), words);
}

} // namespace Vontarel::Testing
