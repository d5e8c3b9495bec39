#pragma once
// The work tabs' window tests: the hospital's demo in the real window, with project work added as the new-task
// form adds it, and a group's completed share read off its row.

#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ScreensFixture.h"

namespace Vontarel::Testing {

class WorkScreens : public ScreensTest
{
protected:
    /// A project task saved through the client and announced, as the new-task form does.
    std::shared_ptr<Models::Task> AddProjectTask(const QString& description, double hours, TaskStatus status,
                                                 const QString& category = QStringLiteral("Handover"))
    {
        const auto records = Records();
        auto task = std::make_shared<Models::Task>();
        task->ProjectId = records->Project()->Id;
        task->AssociatedWith = AppResources::EntityProject();
        task->TaskCategory = category;
        task->TaskDescription = description;
        task->Hours = hours;
        task->TaskStatus = status;
        task = Await(app->Context().Facade().Tasks().AddToProjectAsync(task, task->ProjectId, false));
        if (!task)
            throw Error("The task was not saved.");
        app->Context().Hub().Send<Messaging::EntityAddedMessage, std::shared_ptr<Models::Task>>(
            Messaging::MessageIds::TaskAdded, task);
        return task;
    }

    /// The share label of the group row named so, once it shows `text`.
    QQuickItem& Share(const QString& row, const QString& text)
    {
        return Ui().Get(AppResources::TaskStatusComplete() + " " + text, &Ui().Get(row));
    }
    static QColor Background(const QQuickItem& label)
    {
        return label.property("background").value<QQuickItem*>()->property("color").value<QColor>();
    }
};

} // namespace Vontarel::Testing
