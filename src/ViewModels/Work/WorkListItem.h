#pragma once
// One task of a work list: a summary of the shared task record, read anew at each read, so that a status saved on
// the task's page or a note added on its notes tab shows here once the row is told that its record changed.
#include "App/DateFormatter.h"
#include "Models/Records.h"

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

#include <memory>

namespace Vontarel::ViewModels {

class WorkListItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows come with their work list")
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QString status READ Status NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ StatusColor NOTIFY changed)
    Q_PROPERTY(QColor statusTextColor READ StatusTextColor NOTIFY changed)
    Q_PROPERTY(QString dueDate READ DueDate NOTIFY changed)
    Q_PROPERTY(bool hasTables READ HasTables NOTIFY changed)
    Q_PROPERTY(bool hasFiles READ HasFiles NOTIFY changed)
    Q_PROPERTY(bool hasNotes READ HasNotes NOTIFY changed)

public:
    WorkListItem(std::shared_ptr<Models::Task> task, const App::DateFormatter& dates, QObject* parent = nullptr);

    const std::shared_ptr<Models::Task>& Task() const { return _task; }
    /// The description on one line; a blank or empty one as it stands.
    QString Description() const;
    /// The status as the string table words it: "In Progress".
    QString Status() const;
    QColor StatusColor() const;
    QColor StatusTextColor() const;
    /// The due date, short, in the project's zone.
    QString DueDate() const;
    bool HasTables() const;
    bool HasFiles() const;
    bool HasNotes() const;

    /// The record changed: every shown value is read again.
    void Refresh() { emit changed(); }

signals:
    void changed();

private:
    std::shared_ptr<Models::Task> _task;
    const App::DateFormatter& _dates;
};

} // namespace Vontarel::ViewModels
