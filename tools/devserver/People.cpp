// The company accounts, companies, sign-ins and the catalogue of system and sub-system types of every project set. The
// main account has a member company and two guest companies, one of which shares assignments among its people; a second
// account stands apart, so that what one account may not see can be tried.

#include "Seed.h"

#include <tuple>

namespace Vontarel::DevServer::Seed {

namespace {

struct Person
{
    const char* Email;
    const char* Name;
    // The id of the company's record, written out as a number. It follows the order in which
    // AddPeople adds the companies: 1 is Northbridge Mechanical and 4 is Castlegate Facilities.
    int Company;
    const char* CompanyName;
    // The person's own work type, which may differ from the company's: Alex Morgan has 4 in a
    // company whose work type is 0.
    int WorkType;
    const char* Role;
};

} // namespace

// Goes from accounts to companies to users, because a company needs the id of its account and a
// user the number of its company. The type catalogue at the end links to none of them and so is
// common to all accounts.
void AddPeople(Builder& builder)
{
    // The owner is given by e-mail address. UserId makes the id from that address here and again
    // for the user record below, so the account can name its owner before that user exists. Both
    // owners must therefore appear in the table of people with the same spelling.
    const auto account = [&](const char* name, int workType, const char* owner) {
        return builder.Add(Kind::CompanyAccount, {{"AccountName", name},
                                                  {"WorkType", workType},
                                                  {"DateAdded", "2024-02-12T09:30:00"},
                                                  {"SubscribedUsers", 12},
                                                  {"AccountOwnerId", UserId(owner)},
                                                  {"AccountOwnerEmail", owner},
                                                  {"PricingTierName", "Professional"},
                                                  {"MonthlyBillRate", 349.0}});
    };
    const int main = account("Northbridge Building Services", 0, "alex.morgan@northbridge.example");
    const int other = account("Castlegate Facilities", 4, "dana.reyes@castlegate.example");

    // Inside this function `account` is the id passed in and hides the function of that name
    // above. The three numbers are company type, work type and account type; the last is 1 for the
    // two guest companies and 0 for the others.
    const auto company = [&](int account, const char* name, int type, int workType, int acctType, bool shares) {
        return builder.Add(Kind::Company, {{"CompanyAccountModelId", account},
                                           {"CompanyName", name},
                                           {"CompanyAcctType", acctType},
                                           {"PrimaryWorkType", workType},
                                           {"CompanyType", type},
                                           {"CompanyTimeZone", "GMT Standard Time"},
                                           {"DateAdded", "2024-02-12T09:45:00"},
                                           {"ShareIssueTaskAssignments", shares}});
    };
    // The returned ids are dropped, and the people below refer to the companies by number. A
    // company put in before the last one shifts the numbers after it, and the table must follow.
    company(main, "Northbridge Mechanical", 0, 0, 0, false);
    // The one company that shares assignments. It has two people below, so that one can see what
    // is assigned to the other.
    company(main, "Ardent Controls", 5, 5, 1, true);
    company(main, "Kessler Electrical", 1, 1, 1, false);
    company(other, "Castlegate Facilities", 4, 4, 0, false);

    // Each address must be unique, as the user's id is made from it. The company's name is
    // repeated for the user record and must agree with the number before it.
    const Person people[] = {
        {"alex.morgan@northbridge.example", "Alex Morgan", 1, "Northbridge Mechanical", 4, "Account Admin"},
        {"sam.okafor@northbridge.example", "Sam Okafor", 1, "Northbridge Mechanical", 0, "User"},
        {"jo.lindqvist@northbridge.example", "Jo Lindqvist", 1, "Northbridge Mechanical", 4, "User"},
        {"kim.tanaka@ardentcontrols.example", "Kim Tanaka", 2, "Ardent Controls", 5, "Guest"},
        {"lee.brennan@ardentcontrols.example", "Lee Brennan", 2, "Ardent Controls", 5, "Guest"},
        {"priya.nair@kesslerelectric.example", "Priya Nair", 3, "Kessler Electrical", 1, "Privileged Guest"},
        {"dana.reyes@castlegate.example", "Dana Reyes", 4, "Castlegate Facilities", 4, "Account Admin"},
    };
    // No password is stored with a user: GrantToken compares each sign-in with the single one from
    // the options.
    for (const Person& person : people)
        builder.AddUser({{"Id", UserId(person.Email)},
                         {"UserName", person.Email},
                         {"Email", person.Email},
                         {"FirstLastName", person.Name},
                         {"CompanyModelId", person.Company},
                         {"CompanyName", person.CompanyName},
                         {"UserWorkType", person.WorkType},
                         {"DateAdded", "2024-03-04T08:00:00"},
                         {"LastActivity", "2026-02-27T16:42:10.1234567"},
                         {"AcceptedAgreement", true},
                         {"ReceiveDailyRundown", true},
                         {"LastRundownEmail", "2026-02-27T06:00:00"},
                         {"Role", person.Role}});

    // Name, category and default hours, in the order in which the loop below unpacks them.
    const std::tuple<const char*, const char*, double> systemTypes[] = {
        {"Chiller", "Cooling", 8},
        {"Pump", "Hydronic", 3},
        {"Boiler", "Heating", 6},
        {"Air Handling Unit", "Air", 8},
        {"Lighting Control", "Electrical", 2},
        {"Distribution Board", "Electrical", 3},
        {"Fire Alarm", "Life Safety", 4},
        {"Controller", "Controls", 2},
    };
    for (const auto& [name, category, hours] : systemTypes)
        builder.Add(Kind::SystemType, {{"SystemTypeName", name}, {"Category", category}, {"DefaultHours", hours}});
    // The hours may be fractions, 0.25 being a quarter of an hour, so the third value has to stay
    // a double.
    const std::tuple<const char*, const char*, double> subTypes[] = {
        {"Fan", "Air", 1.5},
        {"Coil", "Air", 1},
        {"Filter", "Air", 0.5},
        {"Compressor", "Cooling", 2},
        {"Heat Exchanger", "Hydronic", 1.5},
        {"Circuit", "Electrical", 0.5},
        {"Sensor", "Controls", 0.25},
    };
    for (const auto& [name, category, hours] : subTypes)
        builder.Add(Kind::SubSystemType, {{"SubSystemName", name}, {"Category", category}, {"DefaultHours", hours}});
}

} // namespace Vontarel::DevServer::Seed
