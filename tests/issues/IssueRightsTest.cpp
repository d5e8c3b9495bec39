#include "Converters/IssueRights.h"

#include "Models/Roles.h"

#include <gtest/gtest.h>

namespace Vontarel::Testing {
namespace {

using Converters::CanEditIfCreatedBy;
using Converters::CanEditRespondentStatus;
using Converters::IssueEditor;
namespace Roles = Models::Roles;

const QString Me = QStringLiteral("me");
const QString Colleague = QStringLiteral("colleague");
const QString Stranger = QStringLiteral("stranger");
constexpr int OwnCompany = 7;

enum class Sharing {
    None,         ///< the user's company does not share assignments
    Shares,       ///< it does
    FirstRefuses, ///< two companies of the user's id: the first does not share, the second does
    Unknown,      ///< no stored company has the user's id; another one shares
};

struct Case
{
    const char* Name;
    QString Role;
    QString Creator;
    QString Assignee;
    Sharing Companies = Sharing::None;
    QStringList CompanyUserIds = {};
    bool SignedIn = true;
    bool Fields = false;
    bool Respondent = false;
};

std::shared_ptr<Models::Company> Company(int id, bool shares)
{
    auto company = std::make_shared<Models::Company>();
    company->Id = id;
    company->ShareIssueTaskAssignments = shares;
    return company;
}

IssueEditor EditorOf(const Case& row)
{
    IssueEditor editor;
    if (row.SignedIn) {
        auto user = std::make_shared<Models::ApplicationUser>();
        user->Id = Me;
        user->Role = row.Role;
        user->CompanyModelId = OwnCompany;
        editor.User = user;
    }
    switch (row.Companies) {
    case Sharing::None:
        editor.AccountCompanies = {Company(3, true), Company(OwnCompany, false)};
        break;
    case Sharing::Shares:
        editor.AccountCompanies = {Company(3, false), Company(OwnCompany, true)};
        break;
    case Sharing::FirstRefuses:
        editor.AccountCompanies = {Company(OwnCompany, false), Company(OwnCompany, true)};
        break;
    case Sharing::Unknown:
        editor.AccountCompanies = {Company(3, true)};
        break;
    }
    editor.CompanyUserIds = row.CompanyUserIds;
    return editor;
}

class IssueRightsTest : public testing::TestWithParam<Case>
{};

TEST_P(IssueRightsTest, TheFieldsAndTheRespondentStatusGoToWhomTheRoleAllows)
{
    const Case& row = GetParam();
    const IssueEditor editor = EditorOf(row);
    EXPECT_EQ(CanEditIfCreatedBy(editor, row.Creator, row.Assignee), row.Fields);
    EXPECT_EQ(CanEditRespondentStatus(editor, row.Creator, row.Assignee), row.Respondent);
}

const QStringList Listed{Me, Colleague};

INSTANTIATE_TEST_SUITE_P(
    Cases, IssueRightsTest,
    testing::Values(
        // Every other role edits everything, whoever entered or holds the issue; a role text in other letter case
        // is another role.
        Case{"User", Roles::User, Stranger, Stranger, Sharing::None, {}, true, true, true},
        Case{"AccountAdmin", Roles::AccountAdmin, Stranger, Stranger, Sharing::None, {}, true, true, true},
        Case{"LowerCaseGuest", "guest", Stranger, Stranger, Sharing::None, {}, true, true, true},
        Case{"NoRole", QString(), Stranger, Stranger, Sharing::None, {}, true, true, true},
        // Nobody signed in: nothing, whatever the lists say.
        Case{"NobodyAsUser", Roles::User, Me, Me, Sharing::Shares, Listed, false, false, false},
        // A guest who entered the issue edits its fields, but answers for it only as a privileged guest.
        Case{"GuestCreator", Roles::Guest, Me, Stranger, Sharing::None, {}, true, true, false},
        Case{"PrivilegedCreator", Roles::PrivilegedGuest, Me, Stranger, Sharing::None, {}, true, true, true},
        // The assignee alone answers, and edits nothing else.
        Case{"GuestAssignee", Roles::Guest, Stranger, Me, Sharing::None, {}, true, false, true},
        Case{"PrivilegedAssignee", Roles::PrivilegedGuest, Stranger, Me, Sharing::None, {}, true, false, true},
        Case{"Stranger", Roles::PrivilegedGuest, Stranger, Stranger, Sharing::Shares, Listed, true, false, false},
        // A company that shares gives a guest everything of a colleague's issue, their own included.
        Case{"SharedColleague", Roles::Guest, Stranger, Colleague, Sharing::Shares, Listed, true, true, true},
        Case{"SharedSelf", Roles::Guest, Stranger, Me, Sharing::Shares, Listed, true, true, true},
        Case{"ColleagueNotShared", Roles::Guest, Stranger, Colleague, Sharing::None, Listed, true, false, false},
        Case{"ColleagueNotListed",
             Roles::PrivilegedGuest,
             Stranger,
             Colleague,
             Sharing::Shares,
             {Me},
             true,
             false,
             false},
        Case{"FirstCompanyDecides", Roles::Guest, Stranger, Colleague, Sharing::FirstRefuses, Listed, true, false,
             false},
        Case{"OwnCompanyUnknown", Roles::Guest, Stranger, Colleague, Sharing::Unknown, Listed, true, false, false},
        // An issue nobody entered, or nobody holds, is not the guest's own, even in a list with an empty id.
        Case{"NoCreatorNoAssignee",
             Roles::PrivilegedGuest,
             QString(),
             QString(),
             Sharing::Shares,
             {QString()},
             true,
             false,
             false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Vontarel::Testing
