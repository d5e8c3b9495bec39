#pragma once

#include "Client/VontarelClient.h"
#include "Messaging/MessageHub.h"
#include "Schedule.h"
#include "Store/LocalService.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "store/PlainHost.h"
#include "support/DevServer.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

/// One device taken through a schedule against a development server that several runs share: a fresh data folder,
/// the project downloaded anew, the real client and store, and the owner of the open project's records that the
/// pages share. The steps call the clients as the pages and forms do and do not wait for them, so that writes
/// overlap; after each step the run waits until nothing moves but the held requests.
///
/// Sessions end between and during the other steps: a log-out with another user's sign-in, a download of another
/// project or of the same one, a sign-in the server refuses. The end of a session lets the writes in flight end
/// first, both writes of a change of two among them (a task's status and then its stamp), and goes through only
/// when nothing waits: then the server must already hold everything the user wrote.
///
/// Now and then the device's disk fails for a few steps: the end of a write cannot be stored, its line on the wire
/// outlives it, and the change waits on the device until a pass after the disk works again sends it. Whenever no
/// write is in flight, the device's counts of waiting changes and the badge's last count must be the number of
/// records that wait in its file, marked or behind such a line, each once; and a log-out or a download that goes
/// through must find none.
///
/// At the end the network comes back, every held request goes on and a last pass runs. Then the server and the
/// device must hold the same project, and both the last value the user wrote to each field; no request may have
/// carried a temporary id or a record that waits to be created; the request that first put a change on the server
/// must carry the token of the user who made it; nothing may be marked; and only a record whose create lost its
/// answer may stand twice on the server.
namespace Vontarel::Testing {

/// Where the device signs in, who may, and the projects it downloads.
struct Account
{
    Client::DebugClientConfiguration Config;
    /// Users of one company; the first signs in at the start.
    QStringList Emails;
    QString Password;
    int ProjectId = 0;
    int OtherProjectId = 0;
};

class ScheduleRun
{
public:
    /// The records of a project's JSON by kind and id.
    using Index = QHash<QString, QMap<int, QJsonObject>>;
    /// The second write of a task's status change: the time that its request carries, once the change has ended.
    struct Stamp
    {
        bool Ended = false;
        QJsonValue LastEdit;
    };

    /// `run` tells apart the runs of one seed on the same server, whose records are named after both.
    ScheduleRun(DevServer& server, const Account& account, int seed, int run = 1);
    ~ScheduleRun();

    /// Runs the steps and the end; what was found wrong, empty when nothing.
    QStringList Run(const QList<Step>& steps);
    /// What each step did, with the records and requests it met.
    const QStringList& Trace() const { return _trace; }
    /// Whether a line outlived its write, and how many log-outs and downloads were refused while one waited.
    bool Outlived() const { return _outlived; }
    int RefusedForOutlived() const { return _refusedForOutlived; }
    /// The log-outs and downloads refused while no count could be read.
    int RefusedUnread() const { return _refusedUnread; }

private:
    /// A field of a record as the user last wrote it. A downloaded record is known by its id, one made on the
    /// device by the text it was made with.
    struct Written
    {
        QString Kind;
        int Id = 0;
        QString Name;
        QString Field;
        QJsonValue Value;
        QString By; ///< the id of the user who wrote it
    };
    /// A change that the run made to how the server treats what it receives: the requests that came later met it.
    struct ServerChange
    {
        enum { Offline, Online, AddFault, ClearFaults, Release, ExpireTokens } What;
        QString Route; ///< a fault's
        Testing::Fault Fault = Testing::Fault::Status;
        HeldRequest Held;     ///< the released one
        int Older = 0;        ///< how many of its method and path hung before it
        QSet<QString> Tokens; ///< those that expire: every one the device has held
        /// How many requests the server had received before the change was made, and once it was.
        qsizetype Before = 0, After = 0;
    };
    template <typename Record>
    struct Made
    {
        QString Name;
        std::shared_ptr<Record> Item;
        std::shared_ptr<bool> Done = std::make_shared<bool>(false);
    };

    /// What waits in the device's file: the rows marked, the lines left on the wire, and the records behind either.
    struct Waiting
    {
        int Records = 0;
        int Marked = 0;
        int Lines = 0;
    };

    void Open();
    void Close();
    void Restart();
    /// The pages open again on what the device holds.
    void Reopen();
    /// Whether a page can take a tap: somebody is signed in, and no busy dialog covers the pages.
    bool Working();
    /// Signs in the user of `Emails[who]`; false when the server could not be reached, and the login page stays.
    Async<bool> SignInAsync(int who);
    /// Nobody is signed in, as after a log-out.
    void SignOut();
    Async<> SignInAgainAsync();
    Async<> LogOutAsync();
    Async<> DownloadAsync(bool another);
    /// After a session was let end: what the server lacks of what the user wrote.
    Async<> CheckServerHoldsAllAsync(QString when);
    /// Makes the change to the server and notes it.
    void ChangeServer(ServerChange change);
    /// Which of the requests the server carried out, replayed from the changes made to it; none where the log cannot
    /// tell.
    QList<std::optional<bool>> CarriedOut(const QJsonArray& requests) const;
    void CheckWhoSent();
    void Apply(const Step& step);
    void Settle();
    /// Lets every held request through until nothing waits; false when something never ends.
    bool ReleaseAll();
    void Finish();
    void Check();
    void CheckRequests();
    /// Where no write is in flight: the device counts what waits in its file, each record once.
    void CheckCounts(const QString& when);
    /// A log-out or a download went through: nothing may wait.
    void CheckNothingWaits(const QString& what);
    int Marked() const;
    Waiting InFile();
    /// How the device's file fails.
    enum class DiskFault {
        None,
        Ends,   ///< it refuses to remove a line on the wire
        Counts, ///< it can neither read nor write a count
        Full,   ///< it may grow no further
    };
    /// The device's file fails so for so many steps, or with none works again.
    void FailDisk(int steps, DiskFault fault = DiskFault::None);
    void Fail(const QString& what);
    void Tell(const QString& what);
    void Write(const QString& kind, int id, const QString& name, const QString& field, QJsonValue value);
    /// The copies on the server of records made here that the device does not know: one more for each answer lost
    /// on their route may stand there. With `report`, a record that stands too often on either side fails.
    QHash<QString, QSet<int>> Duplicates(const Index& server, const Index& device, const QString& prefix, bool report);
    /// Fails each field whose last written value `index` does not hold.
    void Compare(const Index& index, const QHash<QString, QSet<int>>& extra, const QString& side);

    QList<std::shared_ptr<Models::Task>> Tasks() const;
    QList<std::shared_ptr<Models::Issue>> Issues(bool made) const;

    DevServer& _server;
    const Account& _account;
    const int _seed;
    const QString _tag;
    QRandomGenerator _random;
    QTemporaryDir _folder;
    QTemporaryDir _photos;
    PlainHost _host;
    Messaging::MessageHub _hub;
    std::unique_ptr<Store::LocalService> _store;
    std::unique_ptr<Client::VontarelClient> _client;
    std::shared_ptr<ViewModels::ProjectRecords> _records;

    QList<int> _systems, _tasks, _issues, _notes;
    QList<Made<Models::Task>> _madeTasks;
    QList<Made<Models::Issue>> _madeIssues;
    QList<Made<Models::Note>> _madeNotes;
    QList<Written> _written;
    /// Every value written, in order, with who wrote it.
    QList<Written> _changes;
    /// The stamps of status changes, by who made them; their value comes once they are written.
    QList<std::pair<Written, std::shared_ptr<Stamp>>> _stamps;
    QList<ServerChange> _serverChanges;
    std::shared_ptr<Client::Token> _token;
    std::shared_ptr<Models::ApplicationUser> _user;
    int _who = 0;
    /// The user who signs in once the login page can reach the server; none while somebody is signed in.
    std::optional<int> _signingIn;
    /// A log-out or a download runs, under its busy dialog.
    bool _ending = false;
    /// Which user each token that the device held was issued to.
    QHash<QString, QString> _tokenUsers;
    QStringList _trace;
    QElapsedTimer _clock;
    /// How many answers were lost on each route: a create among them may stand once more on the server.
    QHash<QString, int> _lostAnswers;
    /// A download fetches and stores the project.
    bool _storing = false;
    /// How many more steps the disk fails for.
    int _diskFailing = 0;
    DiskFault _diskFault = DiskFault::None;
    bool _offline = false;
    /// The last count of waiting changes that the badge was told.
    int _badge = 0;
    QObject _badgeListener;
    bool _outlived = false;
    int _refusedForOutlived = 0;
    int _refusedUnread = 0;
    /// The project was downloaded anew, with whatever copies the server holds.
    bool _downloaded = false;
    std::vector<Async<>> _saves;
    std::shared_ptr<QStringList> _failures = std::make_shared<QStringList>();
    int _made = 0;
    bool _broken = false;
};

} // namespace Vontarel::Testing
