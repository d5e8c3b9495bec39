#pragma once

#include <QString>
#include <QVariantMap>

/// The pages of the window, as a view model or a page of one area opens a page of another without knowing it.
/// A page is named by its area and class ("Shell/LoginPage"); its inputs are its initial properties. Every open
/// page has a handle, and closing goes by that handle: closing a page that is gone, or closing one twice, does
/// nothing, and the pages above or below it stay as they are. A page that does not load is logged, leaves the
/// pages as they were, and gives the handle 0.
namespace Vontarel::App {

using PageHandle = quint64;

/// The pages this layer opens by name. Each area that adds a page that others open adds its name here.
namespace Pages {
inline const QString Login = QStringLiteral("Shell/LoginPage");
inline const QString PasswordRecovery = QStringLiteral("Shell/PasswordRecoveryPage");
inline const QString About = QStringLiteral("Shell/AboutPage");
/// Where the list of projects goes after a sign-in.
inline const QString ProjectList = QStringLiteral("Projects/ProjectsListPage");
/// The opened project's tabs; input "project", the project's records.
inline const QString ProjectTab = QStringLiteral("Projects/ProjectTabPage");
/// The systems tree, as the project's first tab; input "project".
inline const QString SystemsTree = QStringLiteral("Systems/SystemsTreeViewPage");
/// A system's tabs; inputs "project", the project's records, and "system", the record.
inline const QString SystemTab = QStringLiteral("Systems/SystemTabPage");
/// A sub-system's tabs; inputs "project" and "subSystem".
inline const QString SubSystemTab = QStringLiteral("Systems/SubSystemTabPage");
// The attachments and notes of a record. Their inputs: "project", the project's records; "parentType", the
// ParentEntityType as an int; and the parent record itself as "issue", "task" or "note".
/// A record's files as a tab.
inline const QString FileList = QStringLiteral("Files/FileListPage");
/// A record's notes as a tab.
inline const QString NoteList = QStringLiteral("Notes/NoteListPage");
/// One note's tabs: the inputs of the list it was opened from, and "note".
inline const QString NoteTab = QStringLiteral("Notes/NoteTabPage");
/// The new-note form.
inline const QString AddNote = QStringLiteral("Notes/AddNotePage");
// The issues of a project, a system, a sub-system or a task. Their inputs: "project" and "parentType" as above,
// and the parent record as "system", "subSystem" or "task".
/// A parent's issues as a tab.
inline const QString IssueList = QStringLiteral("Issues/IssueListPage");
/// One issue's tabs, "Issue Details" first: the inputs "project" and "issue".
inline const QString IssueTab = QStringLiteral("Issues/IssueTabPage");
/// An issue's fields, as the first tab of its tabs: the inputs "project" and "issue".
inline const QString IssueDetails = QStringLiteral("Issues/IssueDetailsPage");
/// The new-issue form for a parent.
inline const QString AddIssue = QStringLiteral("Issues/AddIssuePage");
// The work of a project, a system or a sub-system. Their inputs: "project" and "parentType" as above, and the
// parent record as "system" or "subSystem".
/// A parent's work groups as a tab.
inline const QString WorkItems = QStringLiteral("Work/WorkItemsPage");
/// The tasks of one work group: the inputs of its tab, "title", the list's caption, "category", the group's, and
/// "tasks", the group's own task records (a QList of std::shared_ptr<Models::Task>).
inline const QString WorkList = QStringLiteral("Work/WorkListPage");
/// The new-task form for a parent, the system or sub-system being the record of the project's tree.
inline const QString AddTask = QStringLiteral("Work/AddTaskPage");
/// One task's tabs, its details first: the inputs "project", "task", the record, and "title", the caption of the
/// work list it was opened from.
inline const QString TaskTab = QStringLiteral("Work/SingleWorkTabbedPage");
/// A task's fields, status and tables, as the first tab of its tabs: the inputs of the task's tabs.
inline const QString WorkDetails = QStringLiteral("Work/WorkDetailsPage");
} // namespace Pages

class INavigator
{
public:
    virtual ~INavigator() = default;

    /// Puts the page on top of the current stack.
    virtual PageHandle Push(const QString& page, const QVariantMap& inputs = {}) = 0;
    /// Puts the page over everything, the navigation bar included, until it closes.
    virtual PageHandle PushModal(const QString& page, const QVariantMap& inputs = {}) = 0;
    /// Drops every page, modal ones included, and starts a new stack with this one.
    virtual PageHandle Reset(const QString& page, const QVariantMap& inputs = {}) = 0;
    /// Puts a new page in the place of `handle`, which closes; the pages beneath stay.
    virtual PageHandle Replace(PageHandle handle, const QString& page, const QVariantMap& inputs = {}) = 0;
    /// Closes that page only.
    virtual void Close(PageHandle handle) = 0;
    /// Whether that page is still open.
    virtual bool IsOpen(PageHandle handle) const = 0;
};

} // namespace Vontarel::App
