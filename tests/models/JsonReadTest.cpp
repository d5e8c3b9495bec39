// Reading what a server may send: names in any case, members unknown or missing, values of the wrong kind, and
// texts that are broken or hostile.

#include "Models/Json.h"
#include "Models/Records.h"
#include "SampleProject.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Vontarel::Testing {

using namespace Models;

TEST(JsonRead, MatchesNamesInAnyCaseAndSkipsUnknownMembers)
{
    // The skipped member "Unknown" holds a text with an escaped quote and a brace, so a reader
    // that merely counted braces would leave it too early.
    const auto task = Json::Read<Task>(R"( {
        "id": 5, "TASKSTATUS": 2, "taskDescription": "lower", "Unknown": {"a": [1, {"b": null}], "c": "\"}"},
        "Notes": [], "other": [[[]]], "LastEdit": null, "DueDate": "2026-03-03T14:05:00",
        "Hours": 2.5e0, "x": -1.5E-3, "y": true, "z": "\u00e9"
    } )");
    ASSERT_TRUE(task);
    EXPECT_EQ(task->Id, 5);
    EXPECT_EQ(task->TaskStatus, TaskStatus::Complete);
    EXPECT_EQ(task->TaskDescription, "lower");
    EXPECT_EQ(task->DueDate.ToString(), "2026-03-03T14:05:00Z");
    EXPECT_EQ(task->Hours, 2.5);
    // What the text lacks keeps its default: absent, not empty.
    EXPECT_FALSE(task->DateCompleted);
    // An explicit null and a missing member give the same result for an optional field.
    EXPECT_FALSE(task->LastEdit);
    EXPECT_FALSE(task->Issues);
    EXPECT_TRUE(task->Notes && task->Notes->isEmpty());
    EXPECT_TRUE(task->TaskCategory.isNull());
    // This field is not optional, so its default is tick 0 and cannot be told from a date of year
    // 1 that was sent.
    EXPECT_EQ(task->EnteredDate, DateTime());

    // The same member twice: the later one counts, as with the server.
    EXPECT_EQ(Json::Read<Note>(R"({"NoteText":"a","noteText":"b"})")->NoteText, "b");
}

TEST(JsonRead, TakesTextsAsTheyAre)
{
    const auto note = Json::Read<Note>(
        R"({"NoteText":"\"\\\/\b\f\n\r\t\u0041\u00e9\u20ac\ud83d\ude00 é😀","LastEditById":"","LastEditByEmail":null,)"
        R"("EnteredById":"\u0000x","EnteredByEmail":"\ud83dlone"})");
    EXPECT_EQ(note->NoteText, QString::fromUtf8("\"\\/\b\f\n\r\tAé€😀 é😀"));
    EXPECT_FALSE(note->LastEditById.isNull());
    EXPECT_TRUE(note->LastEditById.isEmpty());
    EXPECT_TRUE(note->LastEditByEmail.isNull());
    // The expected text is put together from a QChar because a literal with a leading zero
    // character would end there and compare as empty.
    EXPECT_EQ(note->EnteredById, QString(QChar(0)) + "x");
    // Half of a surrogate pair is replaced, and the reading goes on with the text after it.
    EXPECT_EQ(note->EnteredByEmail, QString(QChar::ReplacementCharacter) + "lone");
    // Bytes that are not UTF-8 cannot crash anything either.
    EXPECT_EQ(Json::Read<Note>("{\"NoteText\":\"a\xff\xfe\"}")->NoteText, QString("a\uFFFD\uFFFD"));
}

TEST(JsonRead, TakesEnumerationsAsNumbersOrNames)
{
    const std::pair<const char*, IssueStatusEnum> cases[] = {
        {"3", IssueStatusEnum::InformationOnly},
        {R"("AwaitingVerification")", IssueStatusEnum::AwaitingVerification},
        {R"("awaitingverification")", IssueStatusEnum::AwaitingVerification},
        {R"("CLOSED")", IssueStatusEnum::Closed},
        // A member that a newer server knows and this program does not.
        {"9", IssueStatusEnum(9)},
    };
    for (const auto& [value, status] : cases) {
        // The value is pasted in as it stands, so the names in the table bring their own quotes
        // and the numbers have none.
        const auto issue = Json::Read<Issue>(QByteArray(R"({"IssueOwnerStatus":)") + value + '}');
        EXPECT_EQ(issue->IssueOwnerStatus, status) << value;
    }
    // An unknown name has no number to keep, so it is refused, whereas the unknown number 9 passes
    // through unchanged.
    EXPECT_THROW(Json::Read<Issue>(R"({"IssueOwnerStatus":"Reopened"})"), Json::JsonError);
    EXPECT_THROW(Json::Read<Issue>(R"({"IssueOwnerStatus":"Awaiting Verification"})"), Json::JsonError);
    EXPECT_THROW(Json::Read<Issue>(R"({"IssueOwnerStatus":null})"), Json::JsonError);
}

TEST(JsonRead, TakesOnlyWholeNumbersInTheRangeOfInt)
{
    // What counts is the value and not the spelling: 2.5E1 is 25 and is accepted although it has a
    // point and an exponent.
    const std::pair<const char*, int> accepted[] = {
        {"0", 0},
        {"-0", 0},
        {"3.0", 3},
        {"1e2", 100},
        {"2.5E1", 25},
        {"-7", -7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483647.0", INT_MAX},
    };
    for (const auto& [value, number] : accepted)
        EXPECT_EQ(Json::Read<File>(QByteArray(R"({"FileSize":)") + value + '}')->FileSize, number) << value;

    // The first row starts one step beyond each end of the range. 1e10 is whole but too large,
    // 1e-1 is in range but not whole, and forms such as 01, +1 and .5 are no JSON numbers at all.
    const char* const refused[] = {
        "2147483648", "-2147483649", "99999999999", "1e10", "1.5", "0.1", "1e-1", R"("3")", "[]",  "{}",
        "true",       "01",          "+1",          "1.",   ".5",  "-",   "1e",   "0x10",   "NaN",
    };
    for (const char* value : refused) {
        EXPECT_THROW(Json::Read<File>(QByteArray(R"({"FileSize":)") + value + '}'), Json::JsonError) << value;
        // ParentId may be absent, yet a bad value must still raise an error and not pass for a
        // missing one.
        EXPECT_THROW(Json::Read<SystemGroup>(QByteArray(R"({"ParentId":)") + value + '}'), Json::JsonError) << value;
    }
    EXPECT_THROW(Json::Read<File>(R"({"FileSize":null})"), Json::JsonError);
    EXPECT_FALSE(Json::Read<SystemGroup>(R"({"ParentId":null})")->ParentId);
}

TEST(JsonRead, RefusesValuesOfTheWrongKind)
{
    // Elements of a list are checked like members, so [1] and [[]] fail where records are due.
    // 1e999 is well-formed JSON but overflows a double. The padded date begins with a valid one,
    // so a reader that stopped at the Z would wrongly take it.
    const char* const cases[] = {
        R"({"Id":"1"})",
        R"({"ProjectName":1})",
        R"({"ProjectName":["a"]})",
        R"({"GlobalTemplateProject":1})",
        R"({"GlobalTemplateProject":"true"})",
        R"({"DefaultTaskHours":"1.5"})",
        R"({"DefaultTaskHours":null})",
        R"({"DefaultTaskHours":1e999})",
        R"({"ProjectStartDate":null})",
        R"({"ProjectStartDate":0})",
        R"({"ProjectStartDate":"yesterday"})",
        R"({"ProjectStartDate":"2026-03-03T14:05:00Z                                                   "})",
        R"({"Issues":{}})",
        R"({"Issues":[1]})",
        R"({"Issues":[[]]})",
        R"({"Issues":"[]"})",
        R"({"IssuePriorities":[1]})",
        R"({"IssuePriorities":"High"})",
        R"([])",
        R"("project")",
        R"(3)",
    };
    for (const char* json : cases)
        EXPECT_THROW(Json::Read<Project>(json), Json::JsonError) << json;
    EXPECT_THROW(Json::ReadList<Issue>("{}"), Json::JsonError);
}

TEST(JsonRead, TakesNullAsNone)
{
    EXPECT_EQ(Json::Read<Project>(" null "), nullptr);
    // A null list comes back as an empty optional, which stays distinct from the list without
    // elements in the next check.
    EXPECT_FALSE(Json::ReadList<Issue>("null"));
    EXPECT_TRUE(Json::ReadList<Issue>("[]")->isEmpty());
    // A null element carries nothing, and would only trip up whoever walks the list.
    const auto issues = Json::ReadList<Issue>(R"([null,{"Id":1},null])");
    ASSERT_EQ(issues->size(), 1);
    EXPECT_EQ(issues->at(0)->Id, 1);
    EXPECT_EQ(Json::Read<Project>(R"({"Issues":[null]})")->Issues->size(), 0);
    // The three bytes in front are the UTF-8 byte order mark, which is skipped.
    EXPECT_EQ(Json::Read<Project>("\xEF\xBB\xBF{\"Id\":4}")->Id, 4);
}

TEST(JsonRead, RefusesBrokenTexts)
{
    // The member "x" is unknown to Note, so the rows that use it show that skipped values are
    // checked for their syntax too. In the rows with a single backslash before n or t, the text
    // holds a raw control character, which JSON allows only as an escape.
    const char* const cases[] = {
        "",
        " ",
        "{",
        "{\"Id\"",
        "{\"Id\":",
        "{\"Id\":1",
        "{\"Id\":1,}",
        "{,\"Id\":1}",
        "{\"Id\" 1}",
        "{Id:1}",
        "{'Id':1}",
        "{\"Id\":1}}",
        "{\"Id\":1} {}",
        "{\"Id\":1}x",
        "{\"Id\":1 /* c */}",
        "{\"x\":[1,]}",
        "{\"x\":[1 2]}",
        "{\"x\":[}",
        "{\"x\":{]}",
        "{\"x\":nul}",
        "{\"x\":tru}",
        "{\"x\":True}",
        "{\"x\":undefined}",
        "{\"NoteText\":\"a\nb\"}",
        "{\"NoteText\":\"\\x41\"}",
        "{\"NoteText\":\"\\u12\"}",
        "{\"NoteText\":\"\\u12G4\"}",
        "{\"NoteText\":\"abc}",
        "{\"NoteText\":\"abc\\",
        "{\"x\":\"\t\"}",
    };
    for (const char* json : cases)
        EXPECT_THROW(Json::Read<Note>(json), Json::JsonError) << json;
}

TEST(JsonRead, RefusesEveryTruncationOfAProject)
{
    const QByteArray json = Json::Write(*SampleProject());
    // The written text ends with the project's closing brace, so even the longest prefix lacks
    // something. A trailing line break in the output would make the last round read successfully
    // and fail here.
    for (qsizetype size = 0; size < json.size(); ++size)
        ASSERT_THROW(Json::Read<Project>(json.first(size)), Json::JsonError) << size;
}

TEST(JsonRead, RefusesNestingDeeperThanAnyRecord)
{
    const auto nested = [](const QByteArray& open, const QByteArray& close, int depth) {
        // A depth of 2 with square brackets gives {"Id":1,"Ignored":[[]]}. The nesting sits in an
        // unknown member, so it is the skipping of values that has to keep the limit.
        return QByteArray(R"({"Id":1,"Ignored":)") + open.repeated(depth) + close.repeated(depth) + '}';
    };
    // A reader that recursed once per level without a limit could exhaust the stack here, and that
    // would end the whole test program instead of raising a JsonError.
    EXPECT_THROW(Json::Read<Note>(nested("[", "]", 100'000)), Json::JsonError);
    EXPECT_THROW(Json::Read<Note>(nested("[", "", 100'000)), Json::JsonError);
    EXPECT_THROW(Json::Read<Note>(nested(R"({"a":)", "}", 100'000)), Json::JsonError);
    // Together with the outer object this is 61 levels, which must still be read.
    EXPECT_EQ(Json::Read<Note>(nested("[", "]", 60))->Id, 1);

    // Records themselves may nest without bound only in the group tree.
    const auto groups = [](int depth) {
        // A depth of 2 gives {"Id":1,"Children":[{"Id":1,"Children":[]}]}. Each group costs two
        // levels, its object and its list, so 30 groups make 60 levels.
        return QByteArray(R"({"Id":1,"Children":[)").repeated(depth) + QByteArray("]}").repeated(depth);
    };
    const auto tree = Json::Read<SystemGroup>(groups(30));
    EXPECT_EQ(tree->Children->at(0)->Children->at(0)->Id, 1);
    EXPECT_THROW(Json::Read<SystemGroup>(groups(100'000)), Json::JsonError);
}

} // namespace Vontarel::Testing
