#pragma once

#include "Seed.h"

#include <QDate>

/// Adds the records of one project with believable defaults, so that the demo and the generated sets state only
/// what differs. Dates count in days from the project's start.
namespace Vontarel::DevServer::Seed {

enum class Parent { Project, System, SubSystem, Task, Issue, Note };

struct Cell
{
    QString Text;
    int Type = 0; // text, check box, drop-down
    QString Formula = {};
    bool Checked = false;
};

class ProjectMaker
{
public:
    struct Project
    {
        QString Name, Number, Prefix, Location, TimeZone, Customer;
        int WorkType = 0;
        int Status = 0;
        bool CustomProperties = false;
        int Company = 1;
    };

    ProjectMaker(Builder& builder, const Project& project);

    int Id() const { return _project; }
    QString Date(int day, int minute = 9 * 60) const;

    int Group(const QString& name, int parent = 0);
    int System(int group, const QString& name, int type, const QString& area, int status, Seed::Values more = {});
    int SubSystem(int system, const QString& name, int type, const QString& description, int status);
    void Property(int system, const QString& name, const QString& value);
    int Task(Parent parent, int parentId, const QString& description, const QString& category, int status,
             const QString& assignee, int day);
    int Issue(Parent parent, int parentId, const QString& description, int owner, int respondent,
              const QString& priority, const QString& category, const QString& assignee, int day,
              Seed::Values more = {});
    int Note(Parent parent, int parentId, const QString& text, const QString& author, int day);
    /// A file record under the parent, whose blob is `blob` in the project company's container.
    int File(Parent parent, int parentId, const QString& fileName, const QString& blob, qsizetype size,
             const QString& author, int day, bool lowRes = false, int lowResId = 0);
    /// A task table whose first row holds the headings.
    int Table(int task, const QString& description, bool formulas, const QList<QList<Cell>>& rows, int position = 0);

    QString Container() const;
    QString Label(Parent parent, int parentId) const;
    QString Email(const QString& userName) const { return userName; }
    Builder& Make() { return _builder; }

private:
    static const char* Link(Parent parent);

    Builder& _builder;
    int _project;
    int _company;
    QString _prefix;
    QDate _start;
    int _issues = 0;
};

} // namespace Vontarel::DevServer::Seed
