// Records written and read back, and the exact text that writing gives.

#include "Models/Json.h"
#include "Models/Records.h"
#include "SampleProject.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace Vontarel::Testing {

using namespace Models;

TEST(JsonWrite, GivesEveryFieldInOrderWithNullForAbsent)
{
    // The empty name and the empty list are present values, while ParentId and Children are left
    // absent, so both outcomes stand side by side in one text.
    SystemGroup top{.Id = 7, .ProjectId = 3, .SystemGroupName = "", .Systems = QList<std::shared_ptr<System>>{}};
    EXPECT_EQ(Json::Write(top),
              R"({"Id":7,"ParentId":null,"ProjectId":3,"SystemGroupName":"","Children":null,"Systems":[]})");
    // Zero is a value of its own and must not be written as null, and a null QString must not be
    // written as "".
    top.ParentId = 0;
    top.SystemGroupName = QString();
    EXPECT_EQ(Json::Write(top),
              R"({"Id":7,"ParentId":0,"ProjectId":3,"SystemGroupName":null,"Children":null,"Systems":[]})");

    // The slash ends the hexadecimal escape in the literal, so the control character has the value
    // 1. In the output only that character, the line break, the quote and the backslash are
    // escaped; the slash and the accented letter stay as they are.
    const TableCell cell{.Id = 1,
                         .CellText = "a\"b\\c\n\x01/é",
                         .CellType = TableCellType::Dropdown,
                         .LastEdit = DateTime::Parse(u"2026-03-03T14:05:00.1234567Z"),
                         .Formula = "=A1"};
    EXPECT_EQ(Json::Write(cell),
              R"({"Id":1,"CellText":"a\"b\\c\n\u0001/é","TableRowModelId":0,"ColumnIndex":0,"CellType":2,)"
              R"("CheckboxValue":false,"LastEdit":"2026-03-03T14:05:00.1234567Z","LastEditBy":null,"Formula":"=A1"})");

    const Task task{.Id = 1, .TaskStatus = TaskStatus::InProgress};
    // Qt's own parser reads the text here, so a mistake shared by this project's writer and reader
    // would still show.
    const QJsonObject written = QJsonDocument::fromJson(Json::Write(task)).object();
    EXPECT_EQ(written.value("TaskStatus"), 1);
    EXPECT_EQ(written.value("EnteredDate"), "0001-01-01T00:00:00Z");
    // Absent fields are written as null and so count as well. The number is kept by hand and has
    // to follow when Task gains or loses a listed field.
    EXPECT_EQ(written.keys().size(), 26);
}

TEST(JsonWrite, GivesNumbersInTheirShortestExactForm)
{
    // The shortest form has just enough digits to read back as the same double: a third takes
    // sixteen of them, while 0.1 takes one. Exponents have at least two digits, as in 1e-07.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {-2, "-2"},      {0.1, "0.1"}, {1.0 / 3, "0.3333333333333333"}, {123456.789, "123456.789"},
        {1e-7, "1e-07"}, {1e20, "1e+20"}, {-0.0, "-0"},
    };
    for (const auto& [hours, text] : cases) {
        const QByteArray json = Json::Write(SystemType{.DefaultHours = hours});
        // The closing brace pins the end of the number, as otherwise the expected "0" would also
        // be found in "0.1". It works only while DefaultHours is the last field written.
        EXPECT_TRUE(json.contains(QByteArray(R"("DefaultHours":)") + text + '}')) << json.toStdString();
        // Minus zero equals zero in this comparison, so its sign is checked by the text above
        // alone.
        EXPECT_EQ(Json::Read<SystemType>(json)->DefaultHours, hours) << text;
    }
    // JSON has no word for these; they travel as texts and come back.
    for (const double odd : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        const QByteArray json = Json::Write(SystemType{.DefaultHours = odd});
        EXPECT_EQ(Json::Read<SystemType>(json)->DefaultHours, odd) << json.toStdString();
    }
    // NaN is unequal to itself, so it cannot go through the comparison in the loop.
    EXPECT_TRUE(
        std::isnan(Json::Read<SystemType>(Json::Write(SystemType{.DefaultHours = std::nan("")}))->DefaultHours));
}

TEST(JsonRoundTrip, KeepsAWholeProject)
{
    const auto project = SampleProject();
    const QByteArray json = Json::Write(*project);
    ASSERT_FALSE(QJsonDocument::fromJson(json).isNull()) << json.toStdString();

    const auto read = Json::Read<Project>(json);
    ASSERT_TRUE(read);
    // Equal texts cover all the written fields at once, but a field that the writer dropped would
    // be missing from both. The checks below therefore look at the values themselves.
    EXPECT_EQ(Json::Write(*read), json);

    // Absent against empty, for texts and for lists.
    EXPECT_TRUE(read->ProjectLocation.isNull());
    EXPECT_FALSE(read->ProjectNumber.isNull());
    EXPECT_TRUE(read->ProjectNumber.isEmpty());
    EXPECT_FALSE(read->Files.has_value());
    ASSERT_TRUE(read->Notes.has_value());
    EXPECT_TRUE(read->Notes->isEmpty());
    EXPECT_FALSE(read->IssueCategories.has_value());
    EXPECT_EQ(read->IssuePriorities, (QStringList{"Low", "", "High"}));
    // Comparing the lists does not tell a null text from an empty one, since QString treats them
    // as equal.
    EXPECT_FALSE(read->IssuePriorities->at(1).isNull());

    const auto& group = read->Systems->at(0);
    EXPECT_FALSE(group->ParentId.has_value());
    EXPECT_EQ(group->Children->at(0)->ParentId, 111);
    const auto& system = group->Children->at(0)->Systems->at(0);
    // The sample gives this date as 10:00 at +02:00, and it comes back as the same moment in UTC.
    EXPECT_EQ(system->SubSystems->at(0)->DateCompleted->ToString(), "2026-02-01T08:00:00Z");
    const auto& cell = system->Tasks->at(0)->Tables->at(0)->Rows->at(0)->Cells->at(0);
    EXPECT_EQ(cell->CellType, TableCellType::Dropdown);
    EXPECT_EQ(cell->LastEdit, DateTime::Parse(u"9999-12-31T23:59:59.9999999Z"));
    EXPECT_EQ(read->Issues->at(0)->Notes->at(0)->NoteText, "Line one\nline two\ttab \\ é € 😀");
    EXPECT_EQ(read->Issues->at(0)->Notes->at(0)->EnteredDate, DateTime());
    EXPECT_EQ(read->Issues->at(0)->Notes->at(0)->Files->at(0)->FileName, "photo \"front\".jpg");
    EXPECT_EQ(read->Users->at(0)->UserWorkType, UserWorkType::Constultant);
    // Exact equality is right here, because the shortest form restores the very same double.
    EXPECT_EQ(read->Worklist->at(0)->Hours, 1.0 / 3);
}

TEST(JsonRoundTrip, KeepsLists)
{
    const auto project = SampleProject();
    const QByteArray json = Json::WriteList(*project->Issues);
    const auto issues = Json::ReadList<Issue>(json);
    ASSERT_TRUE(issues);
    EXPECT_EQ(Json::WriteList(*issues), json);

    EXPECT_EQ(Json::WriteList(QList<std::shared_ptr<Note>>{}), "[]");
    // Writing keeps the place of a null element, whereas ReadList drops it, so such a list comes
    // back shorter than it was.
    EXPECT_EQ(Json::WriteList(QList<std::shared_ptr<Note>>{nullptr}), "[null]");
}

/// A record whose JSON names are not its member names, as the identity server's answer.
struct Token
{
    QString AccessToken;
    int ExpiresIn = 0;
    QString TokenType;

    static constexpr auto Fields()
    {
        // Each entry ties a JSON name to a member, and the order of the entries is the order in
        // which they are written.
        return std::tuple{Field{"access_token", &Token::AccessToken}, Field{"expires_in", &Token::ExpiresIn},
                          Field{"token_type", &Token::TokenType}};
    }
};

TEST(JsonRoundTrip, UsesTheListedNames)
{
    const Token token{.AccessToken = "abc.def", .ExpiresIn = 3600, .TokenType = "Bearer"};
    EXPECT_EQ(Json::Write(token), R"({"access_token":"abc.def","expires_in":3600,"token_type":"Bearer"})");

    // The C++ name "AccessToken" comes last on purpose: if it matched too, the later member would
    // win and the result would be "no" instead of "xyz".
    const auto read = Json::Read<Token>(
        R"({"token_type":"Bearer","scope":"vontarelAPI","Access_Token":"xyz","EXPIRES_IN":60,"AccessToken":"no"})");
    EXPECT_EQ(read->AccessToken, "xyz");
    EXPECT_EQ(read->ExpiresIn, 60);
    EXPECT_EQ(read->TokenType, "Bearer");
}

} // namespace Vontarel::Testing
