#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <span>

/// The record kinds the server keeps and the scalar members of each, as the wire carries them.
/// Child collections are not part of a stored record: the project tree is assembled from the parent ids.
namespace Vontarel::DevServer {

enum class Kind {
    Project,
    SystemGroup,
    System,
    SubSystem,
    SystemProperty,
    SystemType,
    SubSystemType,
    Task,
    Issue,
    Note,
    File,
    Table,
    TableRow,
    TableCell,
    Company,
    CompanyAccount,
    User,
};

enum class Type { Int, OptionalInt, Double, Bool, Text, Date, OptionalDate, TextList };

struct Member
{
    const char* Name;
    Type Type;
};

/// The plural name under which the state keeps the kind, such as "Tasks".
QString TableName(Kind kind);
/// The kind in words, such as "system property", for messages.
QString RecordName(Kind kind);
std::span<const Member> Members(Kind kind);
/// The members that tie a record to its parents. An update may not move a record.
QStringList ParentLinks(Kind kind);

/// The record as the server stores it: every member of the kind, matched without regard to case, with the
/// defaults of a .NET record for those missing. Members of another type throw BadRecord.
QJsonObject Normalize(Kind kind, const QJsonObject& input);

/// A record of the kind with every member at its default, for the generators to fill in.
QJsonObject Blank(Kind kind);

struct BadRecord
{
    QString Message;
};

} // namespace Vontarel::DevServer
