/*
 * Pins down what the converters make of model values for display: texts, colours and whether
 * something shows. The converters are called as plain functions with literal input, so no window
 * or engine is needed. Much of the input is at the edges: unknown names, blank cells, negative
 * counts and fractions above one.
 */
#include "Converters/RoleConverters.h"
#include "Converters/StatusConverters.h"
#include "Converters/ValueConverters.h"
#include "Themes/Theme.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace Vontarel::Testing {

using namespace Converters;
using Themes::Theme;

TEST(StatusConverters, ReadMembersByNameWordsOrNumber)
{
    // The same status as its member name, its words and its number as text: all three must give
    // one text and one pair of colours.
    for (const QString status : {"InProgress", "In Progress", "1"}) {
        EXPECT_EQ(TaskStatusToText(status), "In Progress") << status.toStdString();
        EXPECT_EQ(TaskStatusToColor(status), Theme::ColorAwaitingVerification());
        EXPECT_EQ(TaskStatusToTextColor(status), QColor(Qt::black));
    }
    EXPECT_EQ(TaskStatusToText("Complete"), "Complete");
    // Text that names no status falls back to "Not Started".
    EXPECT_EQ(TaskStatusToText("nonsense"), "Not Started");
    EXPECT_EQ(TaskStatusToTextColor("Complete"), QColor(Qt::white));
    EXPECT_EQ(IssueStatusRespondentColor("Awaiting Verification"), Theme::ColorAwaitingVerification());
    EXPECT_EQ(IssueStatusRespondentColor("InformationOnly"), Theme::ColorInformationOnly());
    EXPECT_EQ(IssueStatusRespondentColor("Open"), Theme::ColorRed());
    EXPECT_TRUE(CheckBoxCellToVisible("Checkbox"));
    EXPECT_FALSE(CheckBoxCellToVisible("Text"));
}

TEST(StatusConverters, ColourCompletion)
{
    EXPECT_EQ(PercentCompleteToColor(0.0), Theme::ColorRed());
    EXPECT_EQ(PercentCompleteToColor(1.0), Theme::ColorClosed());
    // Only the exact ends, 0.0 and 1.0, have a background of their own; 0.5 and 1.5 share one. The
    // text colour divides otherwise: black at 0.5, but white at 0.0 and 1.5.
    EXPECT_EQ(PercentCompleteToColor(0.5), Theme::ColorAwaitingVerification());
    EXPECT_EQ(PercentCompleteToColor(1.5), Theme::ColorAwaitingVerification());
    EXPECT_EQ(PercentCompleteToTextColor(0.5), QColor(Qt::black));
    EXPECT_EQ(PercentCompleteToTextColor(1.5), QColor(Qt::white));
    EXPECT_EQ(PercentCompleteToTextColor(0.0), QColor(Qt::white));
    EXPECT_EQ(CellFormulaToBackgroundColor("=A1+1"), Theme::FormulaCellBackgroundColor());
    // A cell holding only a space counts as having no formula.
    EXPECT_EQ(CellFormulaToBackgroundColor(" "), Theme::BasePageColor());
}

TEST(ValueConverters, ShowCountsAndCells)
{
    EXPECT_EQ(UnsyncedCountToText(0), "");
    EXPECT_EQ(UnsyncedCountToText(-3), "");
    EXPECT_EQ(UnsyncedCountToText(1), "Unsynced Change");
    EXPECT_EQ(UnsyncedCountToText(2), "Unsynced Changes");
    EXPECT_FALSE(UnsyncedCountToBool(0));
    EXPECT_TRUE(UnsyncedCountToBool(1));

    // A null and an empty string both show as dashes. Numbers get grouped thousands and at most
    // three decimals, so 12.34567 rounds to 12.346, while text that is not wholly a number, such
    // as "12 m", passes unchanged.
    const std::pair<QString, QString> cells[] = {
        {QString(), "----"},    {"", "----"}, {"1234", "1,234"}, {"0.5", "0.5"},   {"1234.5", "1,234.5"},
        {"12.34567", "12.346"}, {"-7", "-7"}, {"abc", "abc"},    {"12 m", "12 m"},
    };
    for (const auto& [value, shown] : cells)
        EXPECT_EQ(TextCellToFormat(value), shown) << value.toStdString();
}

TEST(RoleConverters, LetGuestsEditOnlyTheirOwnOrTheirColleaguesItems)
{
    Models::ApplicationUser guest;
    guest.Id = "me";
    guest.Role = "Guest";
    guest.CompanyModelId = 4;
    Models::Company company;
    company.Id = 4;
    const QStringList colleagues{"colleague"};

    EXPECT_TRUE(UserIdToVisible("me", guest, {company}, colleagues));
    // Being a colleague is not enough: the guest's company must also share its assignments, which
    // the next step turns on.
    EXPECT_FALSE(UserIdToVisible("colleague", guest, {company}, colleagues));
    company.ShareIssueTaskAssignments = true;
    EXPECT_TRUE(UserIdToVisible("colleague", guest, {company}, colleagues));
    EXPECT_FALSE(UserIdToVisible("stranger", guest, {company}, colleagues));
    // The list still holds only company 4, so a guest of company 5 gains nothing from its sharing.
    guest.CompanyModelId = 5;
    EXPECT_FALSE(UserIdToVisible("colleague", guest, {company}, colleagues));

    Models::ApplicationUser user;
    user.Role = "User";
    // A plain user needs neither a company nor colleagues, hence the empty lists.
    EXPECT_TRUE(UserIdToVisible("stranger", user, {}, {}));

    EXPECT_TRUE(ParentTypeAndUserRoleToVisible(ParentEntityType::Task, "Privileged Guest"));
    EXPECT_FALSE(ParentTypeAndUserRoleToVisible(ParentEntityType::Task, "Guest"));
    // The parent's type decides here, not the rank: even an account admin gets false for an issue.
    EXPECT_FALSE(ParentTypeAndUserRoleToVisible(ParentEntityType::Issue, "Account Admin"));
    EXPECT_FALSE(GuestRolesToVisibility("Privileged Guest"));
    // The role matches in lower case too, yet "Privileged Guest" above does not count as a guest.
    EXPECT_TRUE(GuestRolesToVisibility("guest"));
}

} // namespace Vontarel::Testing
