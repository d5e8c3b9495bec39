// The model check of overlapping writes: seeded random schedules of what users and the network do to a device,
// each run through the real client, the real store on a real file and the development server, and checked against
// the last value the user wrote to each field. The schedules are spread over a few shards, each with a server of
// its own, so that they run side by side.
//
// A failure prints its seed and its schedule. VONTAREL_MODEL_SEED=n runs that one seed alone (in the first
// shard); VONTAREL_MODEL_STEPS=1,4,7 keeps only those steps of it; VONTAREL_MODEL_SHRINK=1 cuts a failing schedule
// down to the shortest that still fails and prints that too; VONTAREL_MODEL_TRACE=1 prints what every run did.

#include "Client/UsersClient.h"
#include "ScheduleRun.h"
#include "support/Await.h"
#include "support/Sanitizers.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <iostream>

namespace Vontarel::Testing {
namespace {

// Hundreds of schedules in all, within a minute of each build's suite: a sanitized run is about four times slower.
constexpr int Shards = 6;
constexpr int SchedulesPerShard = Sanitized ? 8 : 30;

std::optional<int> EnvironmentNumber(const char* name)
{
    bool ok = false;
    const int value = qEnvironmentVariable(name).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

class ModelCheck : public testing::TestWithParam<int>
{
protected:
    ModelCheck()
    {
        account.Config.SetApiEndpoint(server.Url());
        account.Config.SetIdentityEndpoint(server.Url());
        account.Config.SetClientSecret(server.ClientSecret());
    }

    void SignIn();
    /// What the schedule found wrong, and what it did.
    std::pair<QStringList, QStringList> RunOnce(int seed, const QList<Step>& steps)
    {
        ScheduleRun run(server, account, seed, ++runs);
        QStringList failures = run.Run(steps);
        outlived += run.Outlived() ? 1 : 0;
        refusedForOutlived += run.RefusedForOutlived();
        refusedUnread += run.RefusedUnread();
        return {failures, run.Trace()};
    }
    static QString Report(const std::pair<QStringList, QStringList>& outcome)
    {
        QString report = "what happened:\n";
        for (const QString& line : outcome.second)
            report += "    " + line + "\n";
        for (const QString& failure : outcome.first.mid(0, 12))
            report += "  - " + failure + "\n";
        return report;
    }
    /// The shortest schedule that still fails: steps are cut out one at a time, from the end, while it fails.
    QList<Step> Shrink(int seed, QList<Step> steps);

    TestLog log;
    int runs = 0;
    /// The runs in which a line outlived its write, and the log-outs and downloads refused while one waited, and
    /// while no count could be read.
    int outlived = 0;
    int refusedForOutlived = 0;
    int refusedUnread = 0;
    DevServer server;
    Account account;
};

QList<Step> ModelCheck::Shrink(int seed, QList<Step> steps)
{
    for (bool cut = true; cut;) {
        cut = false;
        for (qsizetype i = steps.size() - 1; i >= 0; --i) {
            QList<Step> shorter = steps;
            shorter.removeAt(i);
            if (!RunOnce(seed, shorter).first.isEmpty()) {
                steps = shorter;
                cut = true;
            }
        }
    }
    return steps;
}

void ModelCheck::SignIn()
{
    // Two users of one company take turns on the device; a device of its own finds the projects they share.
    account.Emails = {"sam.okafor@northbridge.example", "jo.lindqvist@northbridge.example"};
    account.Password = server.Password();
    PlainHost host;
    Messaging::MessageHub hub;
    QTemporaryDir folder;
    Store::LocalService store(host, hub, folder.path());
    Client::VontarelClient client(account.Config, store);
    Await(client.Login({account.Emails.first(), account.Password}));
    client.SetCurrentUser(Await(client.Users().GetUserInfoAsync()));
    const auto list = Await(client.Projects().GetProjectListAsync());
    ASSERT_GE(list.size(), 2);
    account.ProjectId = list[0]->Id;
    account.OtherProjectId = list[1]->Id;
}

TEST_P(ModelCheck, OverlappingWritesEndAsTheUserLastWroteThem)
{
    const int shard = GetParam();
    std::vector<int> seeds;
    if (const auto seed = EnvironmentNumber("VONTAREL_MODEL_SEED")) {
        if (shard != 0)
            GTEST_SKIP() << "one seed runs in the first shard";
        seeds.push_back(*seed);
    } else {
        for (int i = 0; i < SchedulesPerShard; ++i)
            seeds.push_back(1 + shard * SchedulesPerShard + i);
    }
    SignIn();
    ASSERT_FALSE(HasFatalFailure());

    for (const int seed : seeds) {
        QList<Step> steps = MakeSchedule(seed);
        if (const QString kept = qEnvironmentVariable("VONTAREL_MODEL_STEPS"); !kept.isEmpty()) {
            QList<Step> chosen;
            for (const QString& number : kept.split(',', Qt::SkipEmptyParts))
                if (const int index = number.trimmed().toInt() - 1; index >= 0 && index < steps.size())
                    chosen.append(steps[index]);
            steps = chosen;
        }
        const auto outcome = RunOnce(seed, steps);
        if (qEnvironmentVariableIntValue("VONTAREL_MODEL_TRACE") != 0)
            std::cout << Report(outcome).toStdString();
        if (outcome.first.isEmpty())
            continue;
        QString report = QString("seed %1 fails (VONTAREL_MODEL_SEED=%1 replays it):\n%2%3")
                             .arg(seed)
                             .arg(Describe(steps), Report(outcome));
        if (qEnvironmentVariableIntValue("VONTAREL_MODEL_SHRINK") != 0) {
            const QList<Step> shortest = Shrink(seed, steps);
            report += "shortest schedule that still fails:\n" + Describe(shortest) + Report(RunOnce(seed, shortest));
        }
        ADD_FAILURE() << report.toStdString();
        break;
    }
    std::cout << "shard " << shard << ": " << runs << " runs, " << outlived << " with a line that outlived its write, "
              << refusedForOutlived << " log-outs or downloads refused while one waited, " << refusedUnread
              << " while no count could be read\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, ModelCheck, testing::Range(0, Shards));

} // namespace
} // namespace Vontarel::Testing
