/*
 * Holds the member list of each record kind and brings incoming JSON into that form. The constexpr
 * tables drive everything: Members picks the table for a kind, Blank fills it with defaults, and
 * Normalize walks it, taking each value from the input through Convert or falling back to
 * DefaultOf. ParentLinks names the members of a table that point to parents, and the code that
 * checks links relies on those names. A refused value leaves as a BadRecord exception, so callers
 * never get a half-converted record.
 */
#include "Schema.h"

#include "WireDate.h"

#include <QJsonArray>

#include <array>
#include <cmath>

namespace Vontarel::DevServer {

namespace {

using enum Type;

// A member added to one of these tables is at once accepted from clients, stored and given a
// default; a member not listed is dropped by Normalize. The spelling here is the one stored and
// sent, whatever case the client used.
constexpr std::array ProjectMembers = std::to_array<Member>({
    {"Id", Int},
    {"ProjectName", Text},
    {"CompanyModelId", Int},
    {"ProjectWorkType", Int},
    {"ProjectNumber", Text},
    {"ProjectLocation", Text},
    {"ProjectStartDate", Date},
    {"ProjectEndDate", Date},
    {"ProjectTimeZone", Text},
    {"DateCreated", Date},
    {"LastActivity", Date},
    {"ProjectStatus", Int},
    {"ProjectLeadId", Text},
    {"ProjectLeadEmail", Text},
    {"CustomerContact", Text},
    {"IssuePrefix", Text},
    {"GlobalTemplateProject", Bool},
    {"DefaultTaskHours", Double},
    {"DefaultIssueHours", Double},
    {"CustomSystemProperties", Bool},
    {"IssuePriorities", TextList},
    {"IssueCategories", TextList},
});

// ParentId is the one OptionalInt in these tables: a top group may carry null, where a plain Int
// would refuse it.
constexpr std::array SystemGroupMembers = std::to_array<Member>({
    {"Id", Int},
    {"ParentId", OptionalInt},
    {"ProjectId", Int},
    {"SystemGroupName", Text},
});

// A system has no ProjectId; its project is reached through the group in SystemGroupModelId.
// DateCompleted may be null for unfinished work, while DueBy needs a date whenever it is given.
constexpr std::array SystemMembers = std::to_array<Member>({
    {"Id", Int},
    {"SystemGroupModelId", Int},
    {"SystemName", Text},
    {"SystemType", Text},
    {"SystemTypeId", Int},
    {"AreaServed", Text},
    {"SystemStatus", Int},
    {"CreatedById", Text},
    {"CreatedByEmail", Text},
    {"CreatedDate", Date},
    {"AssignedToId", Text},
    {"AssignedToEmail", Text},
    {"CompletedById", Text},
    {"CompletedByEmail", Text},
    {"DateCompleted", OptionalDate},
    {"Manufacturer", Text},
    {"ModelNumber", Text},
    {"SerialNumber", Text},
    {"Hours", Double},
    {"Location", Text},
    {"Association", Text},
    {"DueBy", Date},
});

// Tied to its system by SystemModelId, whereas tasks, issues, notes, files and properties call the
// same link SystemId. KindOfLink knows both names.
constexpr std::array SubSystemMembers = std::to_array<Member>({
    {"Id", Int},
    {"SystemModelId", Int},
    {"SubItemName", Text},
    {"SubItemType", Text},
    {"SubItemDescription", Text},
    {"SubItemTypeId", Int},
    {"SubItemStatus", Int},
    {"CreatedById", Text},
    {"CreatedByEmail", Text},
    {"CreatedDate", Date},
    {"AssignedToId", Text},
    {"AssignedToEmail", Text},
    {"CompletedById", Text},
    {"CompletedByEmail", Text},
    {"DateCompleted", OptionalDate},
    {"Hours", Double},
    {"DueBy", Date},
    {"AreaServed", Text},
    {"Manufacturer", Text},
    {"ModelNumber", Text},
    {"SerialNumber", Text},
    {"Location", Text},
    {"Association", Text},
});

constexpr std::array SystemPropertyMembers = std::to_array<Member>({
    {"Id", Int},
    {"PropertyName", Text},
    {"PropertyValue", Text},
    {"SystemId", Int},
});

constexpr std::array SystemTypeMembers = std::to_array<Member>({
    {"Id", Int},
    {"SystemTypeName", Text},
    {"Category", Text},
    {"DefaultHours", Double},
});

constexpr std::array SubSystemTypeMembers = std::to_array<Member>({
    {"Id", Int},
    {"SubSystemName", Text},
    {"Category", Text},
    {"DefaultHours", Double},
});

// The three parent ids at the end are plain Ints, so "no such parent" is 0 and an explicit null is
// refused.
constexpr std::array TaskMembers = std::to_array<Member>({
    {"Id", Int},
    {"EnteredById", Text},
    {"EnteredByEmail", Text},
    {"AssignedToId", Text},
    {"AssignedToEmail", Text},
    {"MarkedCompleteById", Text},
    {"MarkedCompleteByEmail", Text},
    {"EnteredDate", Date},
    {"DateCompleted", OptionalDate},
    {"DueDate", Date},
    {"TaskStatus", Int},
    {"TaskDescription", Text},
    {"TaskCategory", Text},
    {"LastEdit", OptionalDate},
    {"LastEditById", Text},
    {"LastEditByEmail", Text},
    {"Hours", Double},
    {"AssociatedWith", Text},
    {"Position", Int},
    {"SubSystemId", Int},
    {"ProjectId", Int},
    {"SystemId", Int},
});

// IssueIdentifier is an ordinary text here. It is Records::Create that numbers a new issue; an
// update stores the text the body brings.
constexpr std::array IssueMembers = std::to_array<Member>({
    {"Id", Int},
    {"IssueIdentifier", Text},
    {"IssueDescription", Text},
    {"EnteredById", Text},
    {"EnteredByEmail", Text},
    {"EnteredDate", Date},
    {"IssueOwnerStatus", Int},
    {"LastOwnerEdit", OptionalDate},
    {"LastOwnerEditById", Text},
    {"LastOwnerEditByEmail", Text},
    {"AssignedToIndividualId", Text},
    {"AssignedToIndividualEmail", Text},
    {"AssignedToCompanyId", Int},
    {"DueBy", Date},
    {"IssueRespondentStatus", Int},
    {"LastRespondentEdit", OptionalDate},
    {"DateClosed", OptionalDate},
    {"LastRespondentEditById", Text},
    {"LastRespondentEditByEmail", Text},
    {"ClosedById", Text},
    {"ClosedByEmail", Text},
    {"Hours", Double},
    {"Priority", Text},
    {"Category", Text},
    {"SubSystemId", Int},
    {"SystemId", Int},
    {"ProjectId", Int},
    {"TaskId", Int},
    {"AssociatedWith", Text},
});

constexpr std::array NoteMembers = std::to_array<Member>({
    {"Id", Int},
    {"EnteredById", Text},
    {"EnteredByEmail", Text},
    {"EnteredDate", Date},
    {"NoteText", Text},
    {"LastEdit", OptionalDate},
    {"LastEditById", Text},
    {"LastEditByEmail", Text},
    {"SubSystemId", Int},
    {"IssueId", Int},
    {"ProjectId", Int},
    {"TaskId", Int},
    {"SystemId", Int},
});

// LowResVersionId refers to another file but is not among the ParentLinks, so it is neither
// checked for existence nor fixed against updates. FileSize is an Int, which limits it to
// 2147483647.
constexpr std::array FileMembers = std::to_array<Member>({
    {"Id", Int},
    {"FilePath", Text},
    {"FileName", Text},
    {"FileSize", Int},
    {"EnteredDate", Date},
    {"PublicUri", Text},
    {"HasLowResVersion", Bool},
    {"IsLowResVersion", Bool},
    {"LowResVersionId", Int},
    {"EnteredById", Text},
    {"EnteredByEmail", Text},
    {"SubSystemId", Int},
    {"NoteId", Int},
    {"IssueId", Int},
    {"ProjectId", Int},
    {"TaskId", Int},
    {"SystemId", Int},
});

// Tables, rows and cells form a chain: a cell names its row, a row its table and a table its task,
// each by a single id.
constexpr std::array TableMembers = std::to_array<Member>({
    {"Id", Int},
    {"Position", Int},
    {"TableDescription", Text},
    {"UseFormulas", Bool},
    {"TaskModelId", Int},
});

constexpr std::array TableRowMembers = std::to_array<Member>({
    {"Id", Int},
    {"TableModelId", Int},
    {"RowIndex", Int},
});

constexpr std::array TableCellMembers = std::to_array<Member>({
    {"Id", Int},
    {"CellText", Text},
    {"TableRowModelId", Int},
    {"ColumnIndex", Int},
    {"CellType", Int},
    {"CheckboxValue", Bool},
    {"LastEdit", OptionalDate},
    {"LastEditBy", Text},
    {"Formula", Text},
});

constexpr std::array CompanyMembers = std::to_array<Member>({
    {"Id", Int},
    {"CompanyAccountModelId", Int},
    {"CompanyName", Text},
    {"CompanyAcctType", Int},
    {"PrimaryWorkType", Int},
    {"CompanyType", Int},
    {"CompanyTimeZone", Text},
    {"DateAdded", Date},
    {"ShareIssueTaskAssignments", Bool},
});

constexpr std::array CompanyAccountMembers = std::to_array<Member>({
    {"Id", Int},
    {"AccountName", Text},
    {"WorkType", Int},
    {"DateAdded", Date},
    {"SubscribedUsers", Int},
    {"AccountOwnerId", Text},
    {"AccountOwnerEmail", Text},
    {"PricingTierName", Text},
    {"MonthlyBillRate", Double},
});

// The only kind whose Id is a text. Users therefore do not fit the calls that take an int id, and
// the seed stores them through PutUser instead of Insert.
constexpr std::array UserMembers = std::to_array<Member>({
    {"Id", Text},
    {"UserName", Text},
    {"Email", Text},
    {"FirstLastName", Text},
    {"CompanyModelId", Int},
    {"CompanyName", Text},
    {"UserWorkType", Int},
    {"DateAdded", Date},
    {"LastActivity", Date},
    {"UserStatus", Int},
    {"AcceptedAgreement", Bool},
    {"ReceiveDailyRundown", Bool},
    {"ReceiveInstantNotifications", Bool},
    {"LastRundownEmail", Date},
    {"Role", Text},
});

// Texts default to null, not to an empty string, like the optional types. The switch has no
// default label, so a compiler that checks enum switches can report a new Type that is not
// handled.
QJsonValue DefaultOf(Type type)
{
    switch (type) {
    case Int:
        return 0;
    case Double:
        return 0.0;
    case Bool:
        return false;
    case Date:
        return WireDate::Minimum;
    case TextList:
        return QJsonArray();
    case OptionalInt:
    case Text:
    case OptionalDate:
        break;
    }
    return QJsonValue::Null;
}

// Expects a value that the input really contains. Normalize handles absent members itself, which
// is why null and absence can differ: leaving out Hours gives 0.0, but sending "Hours": null is
// refused.
QJsonValue Convert(const Member& member, const QJsonValue& value)
{
    // Builds the exception without throwing it, so that each `throw` stands visibly at the place
    // where the conversion ends.
    const auto refuse = [&](const char* expected) {
        return BadRecord{QString("The member %1 must be %2.").arg(member.Name, expected)};
    };
    if (value.isNull() || value.isUndefined()) {
        if (member.Type == Int || member.Type == Double || member.Type == Bool || member.Type == Date)
            throw refuse("given, not null");
        // Null remains null for texts and optional members, but becomes an empty list for a
        // TextList.
        return DefaultOf(member.Type);
    }
    switch (member.Type) {
    case Int:
    case OptionalInt: {
        const double number = value.toDouble(NAN);
        // JSON has only one number type, so 3.0 passes as 3 and 3.5 is refused. The range must be
        // tested before the cast, since converting a double that does not fit an int is undefined.
        // The limit is symmetric, so -2147483648 is refused too.
        if (!value.isDouble() || std::trunc(number) != number || std::abs(number) > 2147483647.0)
            throw refuse("a 32-bit integer");
        return int(number);
    }
    case Double:
        if (!value.isDouble())
            throw refuse("a number");
        // A whole number such as 8 is accepted for a Double and passed on unchanged.
        return value;
    case Bool:
        if (!value.isBool())
            throw refuse("true or false");
        return value;
    case Text:
        if (!value.isString())
            throw refuse("a text");
        return value;
    case Date:
    case OptionalDate: {
        // Stores the text that WireDate::Normalize returns, not the client's own spelling. Numbers
        // and other non-strings take the same path as an unreadable date and are refused.
        const auto date = value.isString() ? WireDate::Normalize(value.toString()) : std::nullopt;
        if (!date)
            throw refuse("an ISO 8601 date-time");
        return *date;
    }
    case TextList:
        if (!value.isArray())
            throw refuse("a list of texts");
        // One item that is not a string, null included, refuses the whole list; an empty list
        // passes.
        for (const auto& item : value.toArray())
            if (!item.isString())
                throw refuse("a list of texts");
        return value;
    }
    return value;
}

} // namespace

QString TableName(Kind kind)
{
    // Indexed by the enum's numeric value, so the order must follow Kind exactly: Issue is 8 and
    // finds "Issues". A kind inserted in the middle of the enum needs its name at the same place
    // here and in RecordName.
    static const QStringList names{"Projects",        "SystemGroups",   "Systems",   "SubSystems", "SystemProperties",
                                   "SystemTypes",     "SubSystemTypes", "Tasks",     "Issues",     "Notes",
                                   "Files",           "Tables",         "TableRows", "TableCells", "Companies",
                                   "CompanyAccounts", "Users"};
    return names[int(kind)];
}

QString RecordName(Kind kind)
{
    static const QStringList names{
        "project", "system group",    "system", "sub-system", "system property", "system type", "sub-system type",
        "task",    "issue",           "note",   "file",       "table",           "table row",   "table cell",
        "company", "company account", "user"};
    return names[int(kind)];
}

std::span<const Member> Members(Kind kind)
{
    // The returned span only refers to the table. That holds beyond the call because the tables
    // have static storage.
    switch (kind) {
    case Kind::Project:
        return ProjectMembers;
    case Kind::SystemGroup:
        return SystemGroupMembers;
    case Kind::System:
        return SystemMembers;
    case Kind::SubSystem:
        return SubSystemMembers;
    case Kind::SystemProperty:
        return SystemPropertyMembers;
    case Kind::SystemType:
        return SystemTypeMembers;
    case Kind::SubSystemType:
        return SubSystemTypeMembers;
    case Kind::Task:
        return TaskMembers;
    case Kind::Issue:
        return IssueMembers;
    case Kind::Note:
        return NoteMembers;
    case Kind::File:
        return FileMembers;
    case Kind::Table:
        return TableMembers;
    case Kind::TableRow:
        return TableRowMembers;
    case Kind::TableCell:
        return TableCellMembers;
    case Kind::Company:
        return CompanyMembers;
    case Kind::CompanyAccount:
        return CompanyAccountMembers;
    case Kind::User:
        return UserMembers;
    }
    // Reached only by a value outside the enum, which then has no members at all.
    return {};
}

QStringList ParentLinks(Kind kind)
{
    // These names must match the tables' spelling exactly, because callers use them as keys into
    // normalized records. Their order decides which bad link is reported first when several are
    // wrong.
    switch (kind) {
    case Kind::SystemGroup:
        return {"ProjectId", "ParentId"};
    case Kind::System:
        return {"SystemGroupModelId"};
    case Kind::SubSystem:
        return {"SystemModelId"};
    case Kind::SystemProperty:
        return {"SystemId"};
    case Kind::Task:
        return {"ProjectId", "SystemId", "SubSystemId"};
    case Kind::Issue:
        return {"ProjectId", "SystemId", "SubSystemId", "TaskId"};
    case Kind::Note:
        return {"ProjectId", "SystemId", "SubSystemId", "IssueId", "TaskId"};
    case Kind::File:
        return {"ProjectId", "SystemId", "SubSystemId", "IssueId", "TaskId", "NoteId"};
    case Kind::Table:
        return {"TaskModelId"};
    case Kind::TableRow:
        return {"TableModelId"};
    case Kind::TableCell:
        return {"TableRowModelId"};
    // Kinds without links here pass the parent checks of Create and Update untested, as their
    // loops have nothing to walk.
    default:
        return {};
    }
}

QJsonObject Blank(Kind kind)
{
    // Id starts at 0 like any Int, or at null for a user, whose Id is a text.
    QJsonObject record;
    for (const Member& member : Members(kind))
        record.insert(member.Name, DefaultOf(member.Type));
    return record;
}

QJsonObject Normalize(Kind kind, const QJsonObject& input)
{
    // Lower-cased keys let "hours" and "HOURS" both find Hours. If the input holds two spellings
    // of one member, the later one in the object's iteration order wins.
    QHash<QString, QJsonValue> byName;
    for (auto it = input.begin(); it != input.end(); ++it)
        byName.insert(it.key().toLower(), it.value());
    QJsonObject record;
    // Walking the schema instead of the input is what drops unknown members and fills in missing
    // ones: {"hours": 2, "foo": 1} becomes a full task with Hours 2 and no foo.
    for (const Member& member : Members(kind)) {
        const auto found = byName.constFind(QString::fromLatin1(member.Name).toLower());
        record.insert(member.Name, found == byName.cend() ? DefaultOf(member.Type) : Convert(member, *found));
    }
    return record;
}

} // namespace Vontarel::DevServer
