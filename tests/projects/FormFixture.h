#pragma once
// The new-record forms' tests: the demo hospital opened as the projects' fixture does, its records found by name,
// pictures attached as a user picks them, and what a form announced.

#include "Messaging/Messages.h"
#include "ProjectsFixture.h"
#include "ViewModels/Files/CreateFormViewModel.h"
#include "support/Await.h"

namespace Vontarel::Testing {

/// The records of one kind announced as added, and how often the form asked to close.
template <typename Record>
class Announced : public QObject
{
public:
    QList<std::shared_ptr<Record>> Added;
    int Closed = 0;

    Announced(Messaging::MessageHub& hub, const QString& added, ViewModels::CreateFormViewModel& form)
    {
        hub.Subscribe<Messaging::EntityAddedMessage, std::shared_ptr<Record>>(
            this, added, [this](const std::shared_ptr<Record>& record) { Added.append(record); });
        connect(&form, &ViewModels::CreateFormViewModel::closeRequested, this, [this] { ++Closed; });
    }
};

class FormTest : public ProjectsTest
{
protected:
    static inline const QString Hospital = QStringLiteral("St Aldhelm Hospital \u2013 Plant Room Upgrade");

    FormTest()
    {
        Open();
        if (records->Project()->ProjectName != Hospital)
            ADD_FAILURE() << "the demo's first project is another";
    }

    std::shared_ptr<Models::Project> TheProject() const { return records->Project(); }

    std::shared_ptr<Models::System> TheSystem(const QString& name) const
    {
        std::shared_ptr<Models::System> found;
        const std::function<void(const Models::ChildList<Models::SystemGroup>&)> search = [&](const auto& groups) {
            for (const auto& group : groups.value_or(QList<std::shared_ptr<Models::SystemGroup>>())) {
                search(group->Children);
                for (const auto& system : group->Systems.value_or(QList<std::shared_ptr<Models::System>>()))
                    if (!found && system->SystemName == name)
                        found = system;
            }
        };
        search(TheProject()->Systems);
        if (!found)
            throw Error("No system " + name);
        return found;
    }

    std::shared_ptr<Models::SubSystem> TheSubSystem(const QString& system, const QString& name) const
    {
        for (const auto& subSystem : *TheSystem(system)->SubSystems)
            if (subSystem->SubItemName == name)
                return subSystem;
        throw Error("No sub-system " + name);
    }

    std::shared_ptr<Models::Task> TheTask(const QString& description) const
    {
        for (const auto& task : *TheProject()->Worklist)
            if (task->TaskDescription == description)
                return task;
        throw Error("No task " + description);
    }

    /// The picture picked as the user picks it in the file dialog.
    void Attach(ViewModels::CreateFormViewModel& form, const QString& name, const QByteArray& content)
    {
        devices.Picks.push_back(App::SelectedImage{content, name});
        Await(form.Attachments()->SelectFileAsync());
    }
};

} // namespace Vontarel::Testing
