/*
 * Turns a client's JSON into stored records. Both entry points first let Rights::Record find the
 * record in the path or answer 404, then bring the body into the schema's form with Normalize,
 * check its parent links and only then write to the store. A creation also fills in what the
 * server decides, such as the issue number, and both answer with the record read back from the
 * store.
 */
#include "Records.h"

#include "Rights.h"

#include <QRegularExpression>
#include <QSet>

namespace Vontarel::DevServer::Records {

namespace {

// Each name that ParentLinks returns needs an entry here. An unknown name yields the enum's first
// value, Kind::Project, and its id would be looked up among the projects.
Kind KindOfLink(const QString& member)
{
    static const QHash<QString, Kind> kinds{
        {"ProjectId", Kind::Project},
        {"SystemId", Kind::System},
        {"SubSystemId", Kind::SubSystem},
        {"TaskId", Kind::Task},
        {"IssueId", Kind::Issue},
        {"NoteId", Kind::Note},
        {"SystemGroupModelId", Kind::SystemGroup},
        {"ParentId", Kind::SystemGroup},
        {"SystemModelId", Kind::System},
        {"TaskModelId", Kind::Task},
        {"TableModelId", Kind::Table},
        {"TableRowModelId", Kind::TableRow},
    };
    return kinds.value(member);
}

/// Every parent id the record names must exist, within the project of the parent in the path.
void CheckLinks(const Store& store, const Call& call, Kind kind, const QJsonObject& record, int projectId)
{
    for (const QString& member : ParentLinks(kind)) {
        // Both a null ParentId and an id of 0 mean that the record has no such parent.
        const int id = record[member].toInt();
        if (id == 0)
            continue;
        const Kind parent = KindOfLink(member);
        const QJsonObject& found = Rights::Record(store, call, parent, id);
        // Rights::Record only proves that the parent is within the user's account. With the path
        // in project 3, a SystemId from the same account's project 5 is refused here.
        if (store.ProjectOf(parent, found) != projectId)
            throw HttpError{
                404, QString("The %1 %2 is not part of project %3.").arg(RecordName(parent)).arg(id).arg(projectId)};
    }
}

/// The project's prefix and the next free number, as in "HOS-014".
QString NextIssueIdentifier(const Store& store, int projectId)
{
    // The project must exist, as it does for Create, whose Rights::Record call has already found
    // it.
    const QString prefix = (*store.Find(Kind::Project, projectId))["IssuePrefix"].toString();
    static const QRegularExpression number("(\\d+)$");
    int highest = 0;
    // Takes the highest trailing number in the project rather than a count, so gaps are not
    // refilled: "HOS-003" and "HOS-014" lead to "HOS-015". An identifier without trailing digits
    // counts as 0, and after 999 the number simply grows to four digits.
    for (const auto& [id, issue] : store.Records(Kind::Issue).Rows)
        if (store.ProjectOf(Kind::Issue, issue.Value) == projectId)
            highest = std::max(highest, number.match(issue.Value["IssueIdentifier"].toString()).captured(1).toInt());
    return QString("%1-%2").arg(prefix).arg(highest + 1, 3, 10, QChar('0'));
}

} // namespace

QString Placement(const Store& store, Kind kind, int id)
{
    const QJsonObject* record = store.Find(kind, id);
    if (!record)
        return {};
    switch (kind) {
    case Kind::Project:
        return "Project";
    case Kind::System: {
        QStringList names{(*record)["SystemName"].toString()};
        const QJsonObject* group = store.Find(Kind::SystemGroup, (*record)["SystemGroupModelId"].toInt());
        QSet<int> seen;
        // Climbs from the system's group to the top group, whose own name is replaced by
        // "Project". System S in group A, whose parent is a top group, gives "Project / A / S". If
        // a group is not found, the path ends there without "Project".
        while (group) {
            const int parentId = (*group)["ParentId"].toInt();
            if (parentId == 0) {
                names.prepend("Project");
                break;
            }
            // A cycle of parents ends the path where it would come round again.
            if (seen.contains(parentId))
                break;
            seen.insert(parentId);
            names.prepend((*group)["SystemGroupName"].toString());
            group = store.Find(Kind::SystemGroup, parentId);
        }
        return names.join(" / ");
    }
    case Kind::SubSystem:
        return Placement(store, Kind::System, (*record)["SystemModelId"].toInt()) + " / "
               + (*record)["SubItemName"].toString();
    case Kind::Task:
        return (*record)["AssociatedWith"].toString();
    default:
        return {};
    }
}

QJsonObject Create(Store& store, Call& call, Kind kind, Kind parentKind, const char* parentMember)
{
    const int parentId = call.IntParam(0);
    const int projectId = store.ProjectOf(parentKind, Rights::Record(store, call, parentKind, parentId));
    QJsonObject record = Normalize(kind, call.ObjectBody());
    // Set after Normalize and before CheckLinks, so the path's parent overrides any id the body
    // gives for the same member.
    record[parentMember] = parentId;
    CheckLinks(store, call, kind, record, projectId);
    // A text sent by the client is kept. Otherwise an issue under a task takes over the task's own
    // AssociatedWith.
    if ((kind == Kind::Task || kind == Kind::Issue) && record["AssociatedWith"].toString().isEmpty())
        record["AssociatedWith"] = Placement(store, parentKind, parentId);
    // Overwrites any identifier in the body, so clients cannot choose one on creation.
    if (kind == Kind::Issue)
        record["IssueIdentifier"] = NextIssueIdentifier(store, projectId);
    const int id = store.Insert(kind, record);
    return *store.Find(kind, id);
}

QJsonObject Update(Store& store, const Call& call, Kind kind, int id, const QJsonObject& body)
{
    const QJsonObject& stored = Rights::Record(store, call, kind, id);
    // The body replaces the whole record: a member left out returns to its default instead of
    // keeping its stored value. A nonzero parent id must therefore be sent again, or the
    // comparison below refuses the update.
    QJsonObject record = Normalize(kind, body);
    for (const QString& member : ParentLinks(kind))
        if (record[member] != stored[member])
            throw HttpError{400, QString("%1 of %2 %3 cannot change.").arg(member, RecordName(kind)).arg(id)};
    store.Replace(kind, id, record);
    return *store.Find(kind, id);
}

} // namespace Vontarel::DevServer::Records
