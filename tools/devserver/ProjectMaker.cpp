/*
 * Expands short calls into full records for one project and hands them to a shared Builder, which
 * gives back the id of each new record. The constructor adds the project itself, so its id is
 * ready for what follows; callers then work downwards and pass the id returned for a group, system
 * or task to the call that adds something beneath it. Dates are offsets from one fixed start day,
 * so they come out the same on every run. Fields that depend on a status are written by a second
 * step on the record just added, and a caller's own extra values go last.
 */
#include "ProjectMaker.h"

#include "Records.h"

#include <QTime>

namespace Vontarel::DevServer::Seed {

// The start date has to be set before the body runs, because Date reads it while the project
// record is being built. The project's id has no value until the Add below returns, so nothing
// before that point may use Id or Group.
ProjectMaker::ProjectMaker(Builder& builder, const Project& project)
    : _builder(builder)
    , _company(project.Company)
    , _prefix(project.Prefix)
    , _start(2026, 1, 12)
{
    // Company 1 gets the first lead and any other company number the second. The one address
    // supplies both the lead's id and the email field, so the two can't disagree.
    const QString lead = project.Company == 1 ? "alex.morgan@northbridge.example" : "dana.reyes@castlegate.example";
    // With the start on 12 January 2026, the project runs to day 180, which is 11 July. It was
    // created on day -14, 29 December 2025, and last active on day 48, 1 March at 15:20.
    _project = builder.Add(Kind::Project, {{"ProjectName", project.Name},
                                           {"CompanyModelId", project.Company},
                                           {"ProjectWorkType", project.WorkType},
                                           {"ProjectNumber", project.Number},
                                           {"ProjectLocation", project.Location},
                                           {"ProjectStartDate", Date(0)},
                                           {"ProjectEndDate", Date(180)},
                                           {"ProjectTimeZone", project.TimeZone},
                                           {"DateCreated", Date(-14)},
                                           {"LastActivity", Date(48, 15 * 60 + 20)},
                                           {"ProjectStatus", project.Status},
                                           {"ProjectLeadId", UserId(lead)},
                                           {"ProjectLeadEmail", lead},
                                           {"CustomerContact", project.Customer},
                                           {"IssuePrefix", project.Prefix},
                                           {"DefaultTaskHours", 1.5},
                                           {"DefaultIssueHours", 0.5},
                                           {"CustomSystemProperties", project.CustomProperties},
                                           {"IssuePriorities", QJsonArray{"High", "Medium", "Low"}},
                                           {"IssueCategories", QJsonArray{"Installation", "Design", "Safety",
                                                                          "Documentation", "Controls"}}});
}

// Counts days from the start and then minutes from midnight in UTC, so the machine's time zone and
// daylight saving can't shift the result. Date(1, 8 * 60 + 40) gives 2026-01-13T08:40:00, and
// without a minute the time is 09:00. Days may be negative. The text carries no zone suffix.
QString ProjectMaker::Date(int day, int minute) const
{
    return _start.addDays(day).startOfDay(Qt::UTC).addSecs(minute * 60).toString("yyyy-MM-ddTHH:mm:ss");
}

// Depends on the company number alone, so projects of one company share a container: company 1
// gives "company1".
QString ProjectMaker::Container() const
{
    return QString("company%1").arg(_company);
}

// The enumerator's value is the index, so the array must keep the order of Parent: Parent::Task is
// 3 and gives "TaskId". A new enumerator needs its entry here and in Label, or the read runs past
// the end.
const char* ProjectMaker::Link(Parent parent)
{
    static const char* const links[] = {"ProjectId", "SystemId", "SubSystemId", "TaskId", "IssueId", "NoteId"};
    return links[int(parent)];
}

// Works on the builder's state as it stands at the call, so the parent must have been added before
// the record that is labelled with it. The kinds follow the order of Parent, as in Link.
QString ProjectMaker::Label(Parent parent, int parentId) const
{
    static const Kind kinds[] = {Kind::Project, Kind::System, Kind::SubSystem, Kind::Task, Kind::Issue, Kind::Note};
    return Records::Placement(_builder.State(), kinds[int(parent)], parentId);
}

// A parent of 0 means a top-level group and is stored as JSON null rather than as the number 0.
int ProjectMaker::Group(const QString& name, int parent)
{
    return _builder.Add(Kind::SystemGroup, {{"ParentId", parent ? QJsonValue(parent) : QJsonValue::Null},
                                            {"ProjectId", _project},
                                            {"SystemGroupName", name}});
}

// The type must be the id of a system type already in the builder's state, because the looked-up
// record is dereferenced directly for its name and default hours. The area fills both AreaServed
// and Location.
int ProjectMaker::System(int group, const QString& name, int type, const QString& area, int status, Seed::Values more)
{
    const QJsonObject* systemType = _builder.State().Find(Kind::SystemType, type);
    const QString creator = "sam.okafor@northbridge.example";
    const int id = _builder.Add(Kind::System, {{"SystemGroupModelId", group},
                                               {"SystemName", name},
                                               {"SystemType", (*systemType)["SystemTypeName"]},
                                               {"SystemTypeId", type},
                                               {"AreaServed", area},
                                               {"SystemStatus", status},
                                               {"CreatedById", UserId(creator)},
                                               {"CreatedByEmail", creator},
                                               {"CreatedDate", Date(1)},
                                               {"Hours", (*systemType)["DefaultHours"]},
                                               {"Location", area},
                                               {"Association", "Base build"},
                                               {"DueBy", Date(90)}});
    // Status 2 means completed, and only then are the completion fields written. Day 40 is 21
    // February at 14:00, well before the due date on day 90, 12 April.
    if (status == 2)
        _builder.Set(
            Kind::System, id,
            {{"CompletedById", UserId(creator)}, {"CompletedByEmail", creator}, {"DateCompleted", Date(40, 14 * 60)}});
    // Comes after the defaults and the completion fields, so that a caller's value for the same
    // key is the one that stays.
    if (more.size())
        _builder.Set(Kind::System, id, more);
    return id;
}

// Follows the pattern of System, with the same need for an existing type, but takes no extra
// values. Its dates fit inside the system's: created a day later, on day 2, and due on day 75
// instead of 90.
int ProjectMaker::SubSystem(int system, const QString& name, int type, const QString& description, int status)
{
    const QJsonObject* subType = _builder.State().Find(Kind::SubSystemType, type);
    const QString creator = "jo.lindqvist@northbridge.example";
    const int id = _builder.Add(Kind::SubSystem, {{"SystemModelId", system},
                                                  {"SubItemName", name},
                                                  {"SubItemType", (*subType)["SubSystemName"]},
                                                  {"SubItemDescription", description},
                                                  {"SubItemTypeId", type},
                                                  {"SubItemStatus", status},
                                                  {"CreatedById", UserId(creator)},
                                                  {"CreatedByEmail", creator},
                                                  {"CreatedDate", Date(2)},
                                                  {"Hours", (*subType)["DefaultHours"]},
                                                  {"DueBy", Date(75)}});
    if (status == 2)
        _builder.Set(
            Kind::SubSystem, id,
            {{"CompletedById", UserId(creator)}, {"CompletedByEmail", creator}, {"DateCompleted", Date(38, 11 * 60)}});
    return id;
}

void ProjectMaker::Property(int system, const QString& name, const QString& value)
{
    _builder.Add(Kind::SystemProperty, {{"PropertyName", name}, {"PropertyValue", value}, {"SystemId", system}});
}

// The day is when the task was entered, and the other dates follow from it, such as a due date 21
// days later. Position is the remainder by 7, so day 10 gives 3; tasks entered a week apart share
// a position.
int ProjectMaker::Task(Parent parent, int parentId, const QString& description, const QString& category, int status,
                       const QString& assignee, int day)
{
    const QString entered = "alex.morgan@northbridge.example";
    const int id = _builder.Add(Kind::Task, {{"EnteredById", UserId(entered)},
                                             {"EnteredByEmail", entered},
                                             {"AssignedToId", UserId(assignee)},
                                             {"AssignedToEmail", assignee},
                                             {"EnteredDate", Date(day)},
                                             {"DueDate", Date(day + 21)},
                                             {"TaskStatus", status},
                                             {"TaskDescription", description},
                                             {"TaskCategory", category},
                                             {"Hours", 1.5},
                                             {"AssociatedWith", Label(parent, parentId)},
                                             {"Position", day % 7},
                                             {Link(parent), parentId}});
    // Status 2 gets completion fields, status 1 gets a last edit, and other values get neither. A
    // task entered on day 10 is completed on day 19 at 16:05, or last edited on day 13 at 10:12.
    if (status == 2)
        _builder.Set(Kind::Task, id,
                     {{"MarkedCompleteById", UserId(assignee)},
                      {"MarkedCompleteByEmail", assignee},
                      {"DateCompleted", Date(day + 9, 16 * 60 + 5)}});
    else if (status == 1)
        _builder.Set(Kind::Task, id,
                     {{"LastEdit", Date(day + 3, 10 * 60 + 12)},
                      {"LastEditById", UserId(assignee)},
                      {"LastEditByEmail", assignee}});
    return id;
}

int ProjectMaker::Issue(Parent parent, int parentId, const QString& description, int owner, int respondent,
                        const QString& priority, const QString& category, const QString& assignee, int day,
                        Seed::Values more)
{
    const QString entered = "sam.okafor@northbridge.example";
    // The assignee's company is read from the user record, so users should be in the state before
    // their issues are added. Without a match the company is written as 0.
    const QJsonObject* user = _builder.State().FindUser(UserId(assignee));
    // The counter rises before use and is padded to three digits, so the fifth issue under the
    // prefix ABC is ABC-005 and the thousandth ABC-1000. It belongs to this maker, so a second
    // maker with the same prefix would start again at 001.
    const int id = _builder.Add(Kind::Issue,
                                {{"IssueIdentifier", QString("%1-%2").arg(_prefix).arg(++_issues, 3, 10, QChar('0'))},
                                 {"IssueDescription", description},
                                 {"EnteredById", UserId(entered)},
                                 {"EnteredByEmail", entered},
                                 {"EnteredDate", Date(day, 8 * 60 + 40)},
                                 {"IssueOwnerStatus", owner},
                                 {"LastOwnerEdit", Date(day + 1, 9 * 60)},
                                 {"LastOwnerEditById", UserId(entered)},
                                 {"LastOwnerEditByEmail", entered},
                                 {"AssignedToIndividualId", UserId(assignee)},
                                 {"AssignedToIndividualEmail", assignee},
                                 {"AssignedToCompanyId", user ? (*user)["CompanyModelId"] : QJsonValue(0)},
                                 {"DueBy", Date(day + 14)},
                                 {"IssueRespondentStatus", respondent},
                                 {"Hours", 0.5},
                                 {"Priority", priority},
                                 {"Category", category},
                                 {"AssociatedWith", Label(parent, parentId)},
                                 {Link(parent), parentId}});
    // Any respondent status other than 0 counts as an answer from the assignee, dated four days
    // after entry.
    if (respondent != 0)
        _builder.Set(Kind::Issue, id,
                     {{"LastRespondentEdit", Date(day + 4, 13 * 60 + 30)},
                      {"LastRespondentEditById", UserId(assignee)},
                      {"LastRespondentEditByEmail", assignee}});
    // Owner status 1 means closed. The last owner edit is moved to the moment of closing: an issue
    // entered on day 5 had its edit on day 6, and closing puts it on day 11 at 17:00, later than
    // the respondent's edit on day 9.
    if (owner == 1)
        _builder.Set(Kind::Issue, id,
                     {{"DateClosed", Date(day + 6, 17 * 60)},
                      {"LastOwnerEdit", Date(day + 6, 17 * 60)},
                      {"ClosedById", UserId(entered)},
                      {"ClosedByEmail", entered}});
    if (more.size())
        _builder.Set(Kind::Issue, id, more);
    return id;
}

int ProjectMaker::Note(Parent parent, int parentId, const QString& text, const QString& author, int day)
{
    return _builder.Add(Kind::Note, {{"EnteredById", UserId(author)},
                                     {"EnteredByEmail", author},
                                     {"EnteredDate", Date(day, 12 * 60 + 15)},
                                     {"NoteText", text},
                                     {Link(parent), parentId}});
}

// A nonzero lowResId marks this file as having a small copy. The small copy must therefore be
// added first, with lowRes set, and its returned id passed when the full-size file is added.
int ProjectMaker::File(Parent parent, int parentId, const QString& fileName, const QString& blob, qsizetype size,
                       const QString& author, int day, bool lowRes, int lowResId)
{
    return _builder.Add(Kind::File, {{"FilePath", blob},
                                     {"FileName", fileName},
                                     {"FileSize", qint64(size)},
                                     {"EnteredDate", Date(day, 11 * 60 + 2)},
                                     {"HasLowResVersion", lowResId != 0},
                                     {"IsLowResVersion", lowRes},
                                     {"LowResVersionId", lowResId},
                                     {"EnteredById", UserId(author)},
                                     {"EnteredByEmail", author},
                                     {Link(parent), parentId}});
}

// Table, row and cell are added in that order because each stores the id of the one above it. A
// table of two rows with three cells each makes 1 + 2 + 6 = 9 records. Rows may differ in length,
// and an empty list leaves a table without rows.
int ProjectMaker::Table(int task, const QString& description, bool formulas, const QList<QList<Cell>>& rows,
                        int position)
{
    const int table = _builder.Add(
        Kind::Table,
        {{"Position", position}, {"TableDescription", description}, {"UseFormulas", formulas}, {"TaskModelId", task}});
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const int row = _builder.Add(Kind::TableRow, {{"TableModelId", table}, {"RowIndex", int(index)}});
        for (qsizetype column = 0; column < rows[index].size(); ++column) {
            const Cell& cell = rows[index][column];
            // Indexes start at 0, so the headings sit in row 0. A cell without a formula stores
            // null, not an empty string.
            _builder.Add(Kind::TableCell, {{"CellText", cell.Text},
                                           {"TableRowModelId", row},
                                           {"ColumnIndex", int(column)},
                                           {"CellType", cell.Type},
                                           {"CheckboxValue", cell.Checked},
                                           {"Formula", cell.Formula.isEmpty() ? QJsonValue() : cell.Formula}});
        }
    }
    return table;
}

} // namespace Vontarel::DevServer::Seed
