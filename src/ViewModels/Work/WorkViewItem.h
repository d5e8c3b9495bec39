#pragma once
// One work group: the tasks of a parent that share an association and a category (under a project, also the same
// project, system or sub-system), and the share of their hours that is done. The group holds the tasks' own
// records, so a status saved on a task's page counts here as soon as the group is told to look again.
#include "Models/Records.h"

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

#include <memory>

namespace Vontarel::ViewModels {

/// What the tasks of one group have in common. A project groups its own tasks, its systems' and its sub-systems'
/// apart, each by the id of that parent; a system or a sub-system groups by the two texts alone.
struct WorkGroupKey
{
    enum class Level { Any, Project, System, SubSystem };

    QString AssociatedWith;
    QString Category;
    Level By = Level::Any;
    int ParentId = 0;

    /// Whether a task of that key joins a group of this one: the same level, parent and category. The association
    /// is left out: a server's task may carry another text for the same parent than the one the device writes.
    bool Takes(const WorkGroupKey& task) const;

    /// Texts compare exactly: an absent text is not an empty one, and "Pre-functional" is not "Pre-Functional".
    friend bool operator==(const WorkGroupKey& a, const WorkGroupKey& b);
};
size_t qHash(const WorkGroupKey& key, size_t seed = 0);

class WorkViewItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("groups come with the work tab's view model")
    Q_PROPERTY(QString category READ Category CONSTANT)
    Q_PROPERTY(QString associatedWith READ AssociatedWith CONSTANT)
    Q_PROPERTY(double completedHours READ CompletedHours NOTIFY completedHoursChanged)
    Q_PROPERTY(QString completedText READ CompletedText NOTIFY completedHoursChanged)
    Q_PROPERTY(QColor completedColor READ CompletedColor NOTIFY completedHoursChanged)
    Q_PROPERTY(QColor completedTextColor READ CompletedTextColor NOTIFY completedHoursChanged)

public:
    WorkViewItem(WorkGroupKey key, QList<std::shared_ptr<Models::Task>> tasks, QObject* parent = nullptr);

    const WorkGroupKey& Key() const { return _key; }
    QString Category() const { return _key.Category; }
    QString AssociatedWith() const { return _key.AssociatedWith; }
    const QList<std::shared_ptr<Models::Task>>& Tasks() const { return _tasks; }
    bool Holds(const Models::Task& task) const;

    /// The done share of the hours, from 0 to 1; 0 while the group has no hours.
    double CompletedHours() const { return _completedHours; }
    /// The share as a percentage with two decimals: "25.00%".
    QString CompletedText() const;
    QColor CompletedColor() const;
    QColor CompletedTextColor() const;

    /// Puts the task last, unless the group holds it already, and counts the share again.
    void AddTask(std::shared_ptr<Models::Task> task);
    /// Takes the task out and counts the share again. The group stays, and takes the task back should it return.
    void RemoveTask(const Models::Task& task);
    /// Counts the share again from the records the group holds.
    void Update();

    /// Whether the category, or else the association, holds the search text, which is folded already. A blank
    /// text of the group is never searched.
    bool Matches(const QString& foldedSearch) const;

    /// The share of these tasks' hours that belongs to completed tasks; 0 when they have no hours.
    static double CompletedShare(const QList<std::shared_ptr<Models::Task>>& tasks);

signals:
    void completedHoursChanged();

private:
    WorkGroupKey _key;
    QList<std::shared_ptr<Models::Task>> _tasks;
    double _completedHours = 0;
};

} // namespace Vontarel::ViewModels
