#pragma once
// The owner of the open project's records. A downloaded project arrives as one tree with its work items and
// issues in flat lists; the owner hangs each of them, the same shared object, under the systems and sub-systems it
// belongs to, and from then on keeps every list in step with what the app announces: records added, changed and
// deleted by the screens and by the synchronisation pass, whether or not a page that shows them is open. List
// models follow its signals row by row.
//
// The pass announces a record it has created on the server as the deletion of the temporary id followed at once
// by the addition of the server's copy. The owner takes that pair as one record that changed its id: whoever holds
// the record, a page open on it say, carries on with the server's id and keeps its notes, files and tables. A note
// or a file that changed its id is announced as changed and keeps its place in its lists; a list model thus never
// shows it twice, nor drops the row that the user is looking at.
#include "Core/Async.h"
#include "Messaging/MessageHub.h"
#include "Models/Records.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

namespace Vontarel::ViewModels {

template <typename Record>
class Listing;

class ProjectRecords : public QObject
{
    Q_OBJECT

public:
    ProjectRecords(std::shared_ptr<Models::Project> project, Messaging::MessageHub& hub, QObject* parent = nullptr);
    ~ProjectRecords() override;

    /// The same, with the project indexed on a worker: a large project takes longer than a frame. Nobody else may
    /// touch the project meanwhile.
    static Async<std::shared_ptr<ProjectRecords>> OpenAsync(std::shared_ptr<Models::Project> project,
                                                            QPointer<Messaging::MessageHub> hub);

    const std::shared_ptr<Models::Project>& Project() const { return _project; }
    std::shared_ptr<Models::System> FindSystem(int id) const;
    std::shared_ptr<Models::SubSystem> FindSubSystem(int id) const;
    std::shared_ptr<Models::Task> FindTask(int id) const;
    std::shared_ptr<Models::Issue> FindIssue(int id) const;
    std::shared_ptr<Models::Note> FindNote(int id) const;

signals:
    void taskAdded(std::shared_ptr<Models::Task> task);
    void taskChanged(std::shared_ptr<Models::Task> task);
    void taskRemoved(std::shared_ptr<Models::Task> task);
    void issueAdded(std::shared_ptr<Models::Issue> issue);
    void issueChanged(std::shared_ptr<Models::Issue> issue);
    void issueRemoved(std::shared_ptr<Models::Issue> issue);
    void noteAdded(std::shared_ptr<Models::Note> note);
    void noteChanged(std::shared_ptr<Models::Note> note);
    void noteRemoved(std::shared_ptr<Models::Note> note);
    void fileAdded(std::shared_ptr<Models::File> file);
    /// Also after the synchronisation pass uploaded it: its path then names the blob.
    void fileChanged(std::shared_ptr<Models::File> file);
    void fileRemoved(std::shared_ptr<Models::File> file);
    void systemChanged(std::shared_ptr<Models::System> system);
    void subSystemChanged(std::shared_ptr<Models::SubSystem> subSystem);

private:
    explicit ProjectRecords(std::shared_ptr<Models::Project> project);
    void IndexTree();
    void Subscribe(Messaging::MessageHub& hub);
    template <typename Record>
    void Follow(Messaging::MessageHub& hub, Listing<Record>& listing, const QString& added, const QString& updated,
                const QString& deleted);
    /// Follows the changes of the systems or sub-systems, which stand once in the tree for each place they have.
    template <typename Record>
    void FollowTree(Messaging::MessageHub& hub, const QHash<int, QList<std::shared_ptr<Record>>>& byId,
                    const QString& updated, void (ProjectRecords::*changed)(std::shared_ptr<Record>));

    std::shared_ptr<Models::Project> _project;
    QHash<int, QList<std::shared_ptr<Models::System>>> _systems;
    QHash<int, QList<std::shared_ptr<Models::SubSystem>>> _subSystems;
    std::unique_ptr<Listing<Models::Task>> _tasks;
    std::unique_ptr<Listing<Models::Issue>> _issues;
    std::unique_ptr<Listing<Models::Note>> _notes;
    std::unique_ptr<Listing<Models::File>> _files;
};

} // namespace Vontarel::ViewModels

// A page is handed the records it shows among its inputs.
Q_DECLARE_METATYPE(std::shared_ptr<Vontarel::ViewModels::ProjectRecords>)
Q_DECLARE_METATYPE(std::shared_ptr<Vontarel::Models::System>)
Q_DECLARE_METATYPE(std::shared_ptr<Vontarel::Models::SubSystem>)
Q_DECLARE_METATYPE(std::shared_ptr<Vontarel::Models::Issue>)
Q_DECLARE_METATYPE(std::shared_ptr<Vontarel::Models::Task>)
Q_DECLARE_METATYPE(std::shared_ptr<Vontarel::Models::Note>)
