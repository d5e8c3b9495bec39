#pragma once

#include <QObject>

/// The server's enumerations. Each travels and is stored as its number, counted from 0 in the order declared,
/// so a member is never inserted or reordered. Screens show a member as words (SplitCamelCase), and turn a chosen
/// text back into a member by removing its blanks.
namespace Vontarel {
Q_NAMESPACE

enum class ProjectStatus { Active, Closed };
Q_ENUM_NS(ProjectStatus)

enum class TaskStatus { NotStarted, InProgress, Complete };
Q_ENUM_NS(TaskStatus)

enum class SystemStatus { NotStarted, InProgress, Complete };
Q_ENUM_NS(SystemStatus)

enum class IssueStatusEnum { Open, Closed, AwaitingVerification, InformationOnly };
Q_ENUM_NS(IssueStatusEnum)

enum class IssueStatusRespondent { Open, Complete, NA };
Q_ENUM_NS(IssueStatusRespondent)

enum class TableCellType { Text, Checkbox, Dropdown };
Q_ENUM_NS(TableCellType)

enum class UserStatus { Active, NotActive };
Q_ENUM_NS(UserStatus)

enum class WorkType { Mechanical, Electrical, TechSystem, SpecialtySystem, Cx, Automation, TAB };
Q_ENUM_NS(WorkType)

// "Constultant" is the server's spelling, and the member's number is what travels; the name is only shown.
enum class UserWorkType {
    Mechanical,
    Electrical,
    TechnologySystem,
    SpecialtySystem,
    Cx,
    Automation,
    TAB,
    Owner,
    Architect,
    Constultant,
    GeneralContractor
};
Q_ENUM_NS(UserWorkType)

enum class CompanyType {
    MechContractor,
    ElecContractor,
    TechContractor,
    SpecialtyContractor,
    CxAgent,
    Automation,
    TAB,
    Owner,
    Architect,
    Constultant,
    GeneralContractor
};
Q_ENUM_NS(CompanyType)

enum class CompanyAcctType { AccountMember, Guest };
Q_ENUM_NS(CompanyAcctType)

// The server's report and notification kinds. The client neither sends nor shows them; they are here so that a
// record that carries one reads as the server meant it.
enum class EmailUpdatedItemType {
    IssueRecentlyClosed,
    IssueRecentlyUpdated,
    IssueNew,
    TaskRecentlyCompleted,
    TaskRecentlyUpdated,
    TaskNew
};
Q_ENUM_NS(EmailUpdatedItemType)

enum class ReportBuilderSectionType {
    System,
    TaskCategory,
    IssueLog,
    IssueReport,
    File,
    TableOfContents,
    IssueSummary,
    WorkSummary
};
Q_ENUM_NS(ReportBuilderSectionType)

enum class ReportOutputType { xlsx };
Q_ENUM_NS(ReportOutputType)

enum class ReportType { TaskMatrix, IssueLog };
Q_ENUM_NS(ReportType)

} // namespace Vontarel
