#pragma once

#include "Messaging/MessageHub.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Models/Json.h"
#include "PlainHost.h"
#include "Store/LocalService.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

/// A store on a fresh database file, with a host of plain values and the messages it sent.
namespace Vontarel::Testing {

/// Two projects' JSON, and where they first differ when they do.
testing::AssertionResult SameProject(const QByteArray& device, const QByteArray& server);

using TestHost = PlainHost;

/// The disk of the store's file is full, or has room again: no file of the database can grow (FaultyFiles.h). The
/// store must have opened its file after FaultyFiles::Install().
void FillStore(Store::LocalService& store, bool full);

class StoreTest : public testing::Test
{
public:
    StoreTest();

    /// A store on the same file, as after a restart.
    void Restart();
    /// The records of a small project: groups three deep, systems, sub-systems, tasks with a table, issues under
    /// the project, a system and a task, notes, files, users and types.
    static std::shared_ptr<Models::Project> SampleProject();
    /// The project as its JSON, with every list present: what a stored project must read back as.
    static QByteArray Whole(const Models::Project& project);

    Models::Project& Stored();
    int Count() { return store->GetPendingSyncCount(host.Project); }

    static constexpr int ProjectId = 7;

    TestLog log;
    QTemporaryDir folder;
    TestHost host;
    Messaging::MessageHub hub;
    std::unique_ptr<Store::LocalService> store;
    QList<int> counts; ///< every count that was announced
    std::shared_ptr<Models::Project> project;
};

} // namespace Vontarel::Testing
