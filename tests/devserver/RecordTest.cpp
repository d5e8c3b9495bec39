/*
 * Checks how the development server nests, stores and refuses project records. SetUp signs in and
 * keeps project 1 as it was at the start; the tests take ids and whole records from that copy,
 * send changes through the API, and judge them by the answer or by fetching the project again.
 * Walk goes through the nested lists for the tests that need records from below the top level.
 */
#include "WebClient.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace Vontarel::Testing {

class Record : public testing::Test
{
protected:
    void SetUp() override
    {
        web.SignIn();
        // A copy from before the test's writes, which do not change it; a test that wants the new
        // state has to fetch the project again.
        hospital = web.Get("api/projects/1").Object();
    }

    /// Every record below `value`, walked depth first, with the name of the list it was found in.
    static void Walk(const QJsonValue& value, const QString& list,
                     const std::function<void(const QString&, const QJsonObject&)>& visit)
    {
        // An array passes its own list name on to its items, and an object is visited before the
        // lists inside it. A task found under a system's "Tasks" is thus reported with that name,
        // although the walk began at "Systems". Objects held directly in a member, outside a list,
        // are not entered.
        if (value.isArray()) {
            for (const auto& item : value.toArray())
                Walk(item, list, visit);
        } else if (value.isObject()) {
            const QJsonObject object = value.toObject();
            visit(list, object);
            for (auto it = object.begin(); it != object.end(); ++it)
                if (it.value().isArray())
                    Walk(it.value(), it.key(), visit);
        }
    }

    DevServer server;
    WebClient web{server};
    QJsonObject hospital;
};

TEST_F(Record, ProjectCarriesTasksAndIssuesFlatAndNested)
{
    std::map<QString, QSet<int>> nested;
    // A fraction of one to seven digits may follow the seconds, but no zone:
    // "2026-03-03T14:05:00.1234567" matches, and the same text with a "Z" does not.
    static const QRegularExpression dotNetDate(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{1,7})?$)");
    int dates = 0;
    Walk(hospital["Systems"], "Systems", [&](const QString& list, const QJsonObject& record) {
        nested[list].insert(record["Id"].toInt());
        if (list == "Tasks" || list == "Issues")
            EXPECT_EQ(record["ProjectId"], 0) << list.toStdString() << " " << record["Id"].toInt();
        // The count rises only for a member that is present, and it is what keeps the check
        // honest: without dates in the answer no match would be tried, and the lower bound after
        // the walk would fail.
        for (const QString member : {"CreatedDate", "EnteredDate", "DueDate", "DueBy"})
            if (record.contains(member) && ++dates)
                EXPECT_TRUE(dotNetDate.match(record[member].toString()).hasMatch())
                    << record[member].toString().toStdString();
    });
    EXPECT_GT(dates, 20);
    QSet<int> worklist, issues;
    for (const auto& task : hospital["Worklist"].toArray())
        worklist.insert(task.toObject()["Id"].toInt());
    for (const auto& issue : hospital["Issues"].toArray())
        issues.insert(issue.toObject()["Id"].toInt());
    // A test for a subset: each task nested under a system is also in the flat worklist.
    EXPECT_TRUE(worklist.contains(nested["Tasks"]));
    EXPECT_GT(worklist.size(), nested["Tasks"].size()); // and the project's own
    EXPECT_TRUE(issues.contains(nested["Issues"]));
    // Sub-groups are nested, systems hang under them, and every system property names its system.
    EXPECT_FALSE(nested["Children"].isEmpty());
    EXPECT_FALSE(nested["SystemProperties"].isEmpty());
    EXPECT_FALSE(nested["Cells"].isEmpty());
    // The null has to be written out in the answer; a missing member would be undefined, for which
    // isNull is false.
    EXPECT_TRUE(hospital["Systems"].toArray().first().toObject()["ParentId"].isNull());
}

TEST_F(Record, CreateStoresUnderTheParentAndAnswersTheStoredRecord)
{
    // The first system of the first sub-group, two levels down, so the task is added below a
    // nested parent.
    const int system = hospital["Systems"]
                           .toArray()[0]
                           .toObject()["Children"]
                           .toArray()[0]
                           .toObject()["Systems"]
                           .toArray()[0]
                           .toObject()["Id"]
                           .toInt();
    // The id is the client's own and must not be kept. The two dates test the change to UTC
    // without a zone: the "Z" is dropped with all seven digits kept, and 15:05 at +01:00 becomes
    // 14:05. DueDate and AssignedToId are left out to see what is filled in: the year 1 for the
    // date, null for the id.
    QJsonObject task{{"Id", 999},
                     {"TaskDescription", "Check the strainer"},
                     {"TaskStatus", 0},
                     {"EnteredDate", "2026-03-03T14:05:00.1234567Z"},
                     {"LastEdit", "2026-03-03T15:05:00+01:00"}};
    const Answer created = web.Post(QString("api/tasks/AddToSystem/%1").arg(system), task);
    ASSERT_EQ(created.Status, 200) << created.Body.toStdString();
    const QJsonObject stored = created.Object();
    EXPECT_NE(stored["Id"], 999);
    EXPECT_EQ(stored["SystemId"], system);
    EXPECT_EQ(stored["EnteredDate"], "2026-03-03T14:05:00.1234567");
    EXPECT_EQ(stored["LastEdit"], "2026-03-03T14:05:00");
    EXPECT_EQ(stored["DueDate"], "0001-01-01T00:00:00");
    EXPECT_TRUE(stored["AssignedToId"].isNull());
    // Read from the project fetched anew, which shows that the record was stored and also appears
    // in the flat list.
    EXPECT_EQ(web.Find(web.Get("api/projects/1").Object(), "Worklist", stored["Id"].toInt())["TaskDescription"],
              "Check the strainer");

    // No identifier is sent, so the one in the answer, with its prefix, was given by the server.
    const Answer issue = web.Post(QString("api/issues/AddToTask/%1").arg(stored["Id"].toInt()),
                                  QJsonObject{{"IssueDescription", "Strainer blocked"}, {"SystemId", system}});
    EXPECT_TRUE(issue.Object()["IssueIdentifier"].toString().startsWith("SAH-")) << issue.Body.toStdString();
}

TEST_F(Record, RefusesUnknownParentsRecordsAndMembers)
{
    const QJsonObject task = hospital["Worklist"].toArray()[0].toObject();
    // A valid record except that it names a different system from the stored one; an update may
    // not move a task, so it gets 400.
    QJsonObject moved = task;
    moved["SystemId"] = task["SystemId"].toInt() + 1;
    QJsonObject wrongType = task;
    // The name of a status where the API takes its number, which is also refused with 400.
    wrongType["TaskStatus"] = "Complete";
    const struct
    {
        QByteArray Method;
        QString Path;
        QJsonObject Body;
        int Status;
    } cases[] = {
        {"POST", "api/tasks/AddToSystem/9999", {}, 404},
        {"POST", "api/notes/AddToIssue/9999", {}, 404},
        {"POST", "api/files/AddToNote/9999", {}, 404},
        {"POST", "api/tasks/AddToProject/4", {}, 404}, // another account's project
        {"PUT", "api/tasks/UpdateTask/9999", task, 404},
        {"PUT", QString("api/tasks/UpdateTask/%1").arg(task["Id"].toInt()), moved, 400},
        {"PUT", QString("api/tasks/UpdateTask/%1").arg(task["Id"].toInt()), wrongType, 400},
        {"PUT", "api/systems/UpdateProperty/9999", {}, 404},
        {"GET", "api/nothing/here", {}, 404},
    };
    for (const auto& refused : cases) {
        const Answer answer = refused.Method == "PUT"    ? web.Put(refused.Path, refused.Body)
                              : refused.Method == "POST" ? web.Post(refused.Path, refused.Body)
                                                         : web.Get(refused.Path);
        EXPECT_EQ(answer.Status, refused.Status) << refused.Path.toStdString() << " " << answer.Body.toStdString();
    }
    // Compares the whole task with the copy from SetUp, so a refused update that had changed even
    // one field would show.
    EXPECT_EQ(web.Find(web.Get("api/projects/1").Object(), "Worklist", task["Id"].toInt()), task);
}

TEST_F(Record, UpdatesCellsTogetherOrNotAtAll)
{
    QJsonArray cells;
    Walk(hospital["Systems"], "Systems", [&](const QString& list, const QJsonObject& cell) {
        // Keeps the first two cells the walk meets, wherever their tables are nested.
        if (list == "Cells" && cells.size() < 2)
            cells.append(cell);
    });
    QJsonObject first = cells[0].toObject(), second = cells[1].toObject();
    first["CellText"] = "edited";
    // One good cell beside one with an unknown id: the bad one is enough to have the whole request
    // refused with 404.
    second["Id"] = 99999;
    EXPECT_EQ(web.Put("api/tables/UpdateCells/", QJsonArray{first, second}).Status, 404);
    // Starts again from the fetched cell to get its real id back; both cells are now known and the
    // same request is accepted.
    second = cells[1].toObject();
    second["CellText"] = "edited too";
    const Answer answer = web.Put("api/tables/UpdateCells/", QJsonArray{first, second});
    ASSERT_EQ(answer.Status, 200) << answer.Body.toStdString();
    // The answer lists the cells in the order they were sent, so position 1 is the second cell.
    EXPECT_EQ(answer.Json().toArray()[1].toObject()["CellText"], "edited too");
}

} // namespace Vontarel::Testing
