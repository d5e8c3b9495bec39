// sync.pass: a pass that sends 1,000 queued edits of the large project, against replaying the same requests
// through the same client with one commit each.

#include "Client/TasksClient.h"
#include "Downloaded.h"
#include "Store/Connection.h"
#include "support/Await.h"
#include "support/Benchmark.h"

#include <QCoreApplication>

#include <iostream>
#include <sqlite3.h>

namespace Vontarel::Bench {
namespace {

using Testing::Await;

constexpr int Changes = 1000;

} // namespace

// Each round queues the edits untimed, times the pass that sends them, then times the replay: one
// request and one commit for each task.
int Run()
{
    Device device("large");
    Await(device.Store->StoreProjectAsync(device.Project), std::chrono::minutes(5));
    const auto project = Await(device.Store->GetProjectAsync(device.Host.Project), std::chrono::minutes(5));
    // The worklist must hold at least `Changes` tasks.
    std::vector<std::shared_ptr<Models::Task>> tasks(project->Worklist->begin(), project->Worklist->begin() + Changes);
    std::vector<double> ours, floor;
    sqlite3* bare = nullptr;
    sqlite3_open(DatabaseFile(device.Folder).toUtf8().constData(), &bare);
    // SQLite keeps this setting per connection, so it has to be made on this one too.
    sqlite3_exec(bare, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    sqlite3_stmt* commit = nullptr;
    sqlite3_prepare_v2(bare, "UPDATE Tasks SET IsChanged = 0 WHERE Id = ?", -1, &commit, nullptr);

    for (int round = 0; round < Rounds; ++round) {
        // Even rounds set Complete and odd ones InProgress, so a round's edits differ from what
        // the round before left.
        const auto status = TaskStatus(round % 2 ? TaskStatus::InProgress : TaskStatus::Complete);
        for (const auto& task : tasks) {
            // The edit goes into a copy: `tasks` stays as first read and serves both sides in
            // every round.
            auto edit = std::make_shared<Models::Task>(*task);
            edit->TaskStatus = status;
            Await(device.Store->UpdateTaskAsync(edit, true));
        }
        ours.push_back(Milliseconds([&] {
            if (!Await(device.Store->SyncChangesWithServerAsync(), std::chrono::minutes(5)))
                throw std::runtime_error("The pass did not send everything.");
        }));
        floor.push_back(Milliseconds([&] {
            for (const auto& task : tasks) {
                auto edit = std::make_shared<Models::Task>(*task);
                edit->TaskStatus = status;
                Await(device.Client->Tasks().UpdateAsync(edit, true));
                // A transaction of its own for each task makes 1,000 commits a round.
                sqlite3_exec(bare, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                sqlite3_bind_int(commit, 1, task->Id);
                sqlite3_step(commit);
                sqlite3_reset(commit);
                sqlite3_exec(bare, "COMMIT", nullptr, nullptr, nullptr);
            }
        }));
    }
    // The statement goes first, since sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(commit);
    sqlite3_close(bare);
    Report report;
    // Here the ratio is that of the two medians, not the median of the rounds' ratios.
    report.Print("sync.pass", 1.5, Median(ours), Median(floor));
    return report.ExitCode();
}

} // namespace Vontarel::Bench

int main(int argc, char** argv)
{
    return Vontarel::Bench::RunBenchmark(argc, argv, &Vontarel::Bench::Run);
}
