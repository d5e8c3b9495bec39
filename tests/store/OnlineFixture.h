#pragma once

#include "Client/VontarelClient.h"
#include "StoreFixture.h"
#include "support/DevServer.h"

/// The store with the real client, signed in to the development server, with a downloaded project stored.
namespace Vontarel::Testing {

class OnlineTest : public StoreTest
{
public:
    explicit OnlineTest(const QString& projectSet = "demo", const QString& userName = "sam.okafor@northbridge.example");
    ~OnlineTest() override;

    /// The store and the client made anew on the same file, as after the app was closed and opened.
    void RestartApp();
    /// Downloads the first project of the list and stores it.
    void Download();

    /// The project as the server holds it now.
    std::shared_ptr<Models::Project> ServerProject() const;
    /// The device's project as it must equal the server's: what only one side keeps is left out.
    static QByteArray Comparable(Models::Project project);

    /// A local file of `size` bytes, as a photo taken on the device.
    QString LocalFile(const QString& name, int size);
    /// The requests of a method whose path contains `part`.
    QJsonArray Requests(const QString& method, const QString& part) const;
    /// What a logged request must never carry and does: a temporary id in its address or anywhere in its body, or
    /// the path of a file in one of the device's folders. Empty when it carries neither.
    static QString Unsendable(const QJsonObject& request, const QStringList& deviceFolders);

    Models::System& FirstSystem();

    /// Made through the client under one another: a task on the system, an issue on it, a note on that, and a
    /// photo of `photoSize` bytes with its low-resolution copy on the note. Each is named after `name`.
    struct Tree
    {
        std::shared_ptr<Models::Task> Task;
        std::shared_ptr<Models::Issue> Issue;
        std::shared_ptr<Models::Note> Note;
        std::shared_ptr<Models::File> Copy;
        std::shared_ptr<Models::File> Photo;
    };
    Tree MakeTree(int systemId, const QString& name, int photoSize);

    /// A day's mixed work done offline: edits of every kind the project has, and a task with an issue, a note and
    /// a photo with its copy, made under one another.
    void DoDaysWork();
    /// Checks that the server holds the day's work: each edit, and each new record under the right parent.
    /// `mayDouble` lets one new record stand twice, when its create's answer was lost to the device.
    void ExpectDaysWorkOnServer(bool mayDouble);

    DevServer server;
    Client::DebugClientConfiguration config;
    std::unique_ptr<Client::VontarelClient> client;
    QString userName;
    QTemporaryDir photos;
    int projectId = 0;
};

} // namespace Vontarel::Testing
