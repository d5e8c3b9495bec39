// One generated project of a given size, the same on every run. The large one has 200 groups, 2,000 systems,
// 8,000 sub-systems, 20,000 tasks, 5,000 issues, 10,000 notes, 5,000 files and 50,000 table cells; medium a
// tenth of it, small a hundredth. A fifth of the groups stand at the top, the others below them.

#include "Pictures.h"
#include "ProjectMaker.h"

namespace Vontarel::DevServer::Seed {

namespace {

/// The same numbers on every run, unlike std::rand.
class Sequence
{
public:
    // Returns a number from 0 to `below` - 1; `below` must be above zero. The multiplication wraps
    // at 64 bits on purpose, and the shift keeps the upper 31 bits, because the low bits of such a
    // generator repeat after short periods.
    int Next(int below)
    {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((_state >> 33) % quint64(below));
    }

private:
    // The fixed start makes the numbers repeat. All records draw from this one sequence, so an
    // added or removed draw changes every value after it.
    quint64 _state = 20260302;
};

} // namespace

void AddGeneratedProject(Builder& builder, int tenThousandths)
{
    // A size of 10000 gives the large project, 1000 the medium and 100 the small. The minimum of 1
    // keeps each list below from being empty, which would make the remainders divide by zero. The
    // product must fit an int: with 50,000 cells that holds up to a size of 42,949.
    const auto scaled = [tenThousandths](int count) { return std::max(1, count * tenThousandths / 10000); };
    const int groups = scaled(200), systems = scaled(2000), subSystems = scaled(8000), tasks = scaled(20000),
              issues = scaled(5000), notes = scaled(10000), files = scaled(5000), cells = scaled(50000);
    const QStringList people{"alex.morgan@northbridge.example",    "sam.okafor@northbridge.example",
                             "jo.lindqvist@northbridge.example",   "kim.tanaka@ardentcontrols.example",
                             "lee.brennan@ardentcontrols.example", "priya.nair@kesslerelectric.example"};
    const QStringList categories{"Pre-Functional", "Functional Test", "Documentation", "Training"};
    const QStringList priorities{"High", "Medium", "Low"};
    const QStringList issueCategories{"Installation", "Design", "Safety", "Documentation", "Controls"};
    Sequence random;

    // The number in the name is a round figure, not a count: the large project says 100000, while
    // its parts add up to 100,200.
    ProjectMaker p(builder, {.Name = QString("Generated Campus (%1 records)").arg(tenThousandths * 10),
                             .Number = "GEN-1",
                             .Prefix = "GEN",
                             .Location = "North Campus",
                             .TimeZone = "GMT Standard Time",
                             .Customer = "Campus Estates",
                             .WorkType = 4,
                             .CustomProperties = true});

    std::vector<int> groupIds, systemIds, subSystemIds, taskIds, issueIds, noteIds;
    // Of 200 groups, 40 stand at the top. A later group takes one of them by `i % top`, an index
    // already filled at that point, so the nesting is two levels deep.
    const int top = std::max(1, groups / 5);
    for (int i = 0; i < groups; ++i)
        groupIds.push_back(i < top ? p.Group(QString("Building %1").arg(i + 1))
                                   : p.Group(QString("Zone %1").arg(i + 1), groupIds[size_t(i % top)]));
    for (int i = 0; i < systems; ++i) {
        const int type = 1 + i % 8;
        systemIds.push_back(p.System(groupIds[size_t(i % groups)], QString("SYS-%1").arg(i + 1, 4, 10, QChar('0')),
                                     type, QString("Zone %1").arg(i % groups + 1), random.Next(3)));
        if (i % 4 == 0)
            p.Property(systemIds.back(), "Asset tag", QString("AT-%1").arg(100000 + i));
    }
    // The systems take turns, and the part number rises after each full round: with 8,000 parts on
    // 2,000 systems, each gets Part 1 to Part 4.
    for (int i = 0; i < subSystems; ++i)
        subSystemIds.push_back(p.SubSystem(systemIds[size_t(i % systems)], QString("Part %1").arg(i / systems + 1),
                                           1 + i % 7, "Generated part", random.Next(3)));
    // The i-th record's parent of a kind: the records of each kind take their turns.
    const auto parentOf = [&](Parent parent, int i) {
        // The list must already hold records, so the loops below have to keep their order: tasks
        // before issues, issues before notes, notes before files.
        const auto pick = [i](const std::vector<int>& ids) { return ids[size_t(i) % ids.size()]; };
        switch (parent) {
        case Parent::System:
            return pick(systemIds);
        case Parent::SubSystem:
            return pick(subSystemIds);
        case Parent::Task:
            return pick(taskIds);
        case Parent::Issue:
            return pick(issueIds);
        case Parent::Note:
            return pick(noteIds);
        case Parent::Project:
            break;
        }
        return p.Id();
    };
    for (int i = 0; i < tasks; ++i) {
        // Two fifths on systems, two fifths on sub-systems, a fifth on the project itself.
        const int share = i % 5;
        // Shares 0 and 1 go to systems, 2 and 3 to sub-systems, 4 to the project.
        const Parent parent = share < 2 ? Parent::System : share < 4 ? Parent::SubSystem : Parent::Project;
        taskIds.push_back(p.Task(parent, parentOf(parent, i), QString("Generated task %1").arg(i + 1),
                                 categories[i % categories.size()], random.Next(3), people[i % people.size()],
                                 i % 120));
    }
    for (int i = 0; i < issues; ++i) {
        const Parent parent = std::array{Parent::Project, Parent::System, Parent::SubSystem, Parent::Task}[i % 4];
        // The offset of 3 gives an issue another person than the task of the same index. Days run
        // from 0 to 119 and start again.
        issueIds.push_back(p.Issue(parent, parentOf(parent, i), QString("Generated issue %1").arg(i + 1),
                                   random.Next(4), random.Next(3), priorities[i % 3], issueCategories[i % 5],
                                   people[(i + 3) % people.size()], i % 120));
    }
    for (int i = 0; i < notes; ++i) {
        const Parent parent = std::array{Parent::Project, Parent::Issue, Parent::Task, Parent::System}[i % 4];
        noteIds.push_back(p.Note(parent, parentOf(parent, i), QString("Generated note %1.").arg(i + 1),
                                 people[i % people.size()], i % 120));
    }
    // A few drawn pictures serve as the content of every generated file.
    const std::array scenes{Pictures::Scene::PlantRoom, Pictures::Scene::Nameplate, Pictures::Scene::Filter,
                            Pictures::Scene::Ceiling};
    // Holds the sizes in the order of the scenes, so that a file's record states the size of the
    // blob it shares.
    QList<qsizetype> sizes;
    for (size_t i = 0; i < scenes.size(); ++i) {
        const QByteArray picture = Pictures::Draw(scenes[i], 800, 600);
        builder.AddBlob(p.Container(), QString("project%1/site-%2.jpg").arg(p.Id()).arg(i + 1), picture, "image/jpeg");
        sizes.append(picture.size());
    }
    for (int i = 0; i < files; ++i) {
        const Parent parent = std::array{Parent::Project, Parent::Issue, Parent::Task, Parent::Note}[i % 4];
        // Parent and scene both follow `i % 4`, so a kind of parent always gets the same picture:
        // projects the plant room, notes the ceiling.
        const int scene = i % 4;
        p.File(parent, parentOf(parent, i), QString("site-%1.jpg").arg(scene + 1),
               QString("project%1/site-%2.jpg").arg(p.Id()).arg(scene + 1), sizes[scene], people[i % people.size()],
               i % 120);
    }
    // Tables of five columns and five rows (headings and four lines), the last column a formula.
    const int tables = std::max(1, cells / 25);
    for (int t = 0; t < tables; ++t) {
        QList<QList<Cell>> rows{{{"Point"}, {"Design"}, {"Measured"}, {"Checked"}, {"Deviation"}}};
        for (int r = 2; r <= 5; ++r) {
            const int design = 10 + random.Next(90);
            const int measured = design - 5 + random.Next(11);
            rows.append({{QString("Point %1").arg(r - 1)},
                         {QString::number(design)},
                         {QString::number(measured)},
                         {"False", 1},
                         {QString::number(measured - design), 0, QString("C%1-B%1").arg(r)}});
        }
        // The remainder matters only when there are more tables than tasks; the large project puts
        // its 2,000 tables on the first 2,000 tasks.
        p.Table(taskIds[size_t(t % tasks)], QString("Readings %1").arg(t + 1), true, rows);
    }
}

} // namespace Vontarel::DevServer::Seed
