#include "Schedule.h"

#include <QRandomGenerator>

namespace Vontarel::Testing {

QList<Step> MakeSchedule(int seed)
{
    // How often each step comes: edits, holds and passes most, restarts least.
    static const std::pair<Op, int> weights[] = {
        {Op::EditSystem, 8}, {Op::EditTask, 6},      {Op::EditTaskStamped, 6},
        {Op::EditIssue, 8},  {Op::EditPriority, 10}, {Op::EditNote, 4},
        {Op::CreateTask, 4}, {Op::CreateIssue, 7},   {Op::CreateNote, 3},
        {Op::Offline, 7},    {Op::Online, 7},        {Op::Hold, 13},
        {Op::Fail, 3},       {Op::Drop, 3},          {Op::Lose, 3},
        {Op::Release, 8},    {Op::Tick, 10},         {Op::Restart, 3},
        {Op::LogOut, 3},     {Op::Download, 3},      {Op::Refuse, 2},
        {Op::FailDisk, 6},   {Op::FailCounts, 4},    {Op::FillDisk, 5},
    };
    int total = 0;
    for (const auto& [op, weight] : weights)
        total += weight;
    QRandomGenerator random{quint32(seed)};
    QList<Step> steps;
    const int length = 12 + int(random.bounded(19));
    for (int i = 0; i < length; ++i) {
        int pick = int(random.bounded(total));
        Op op = Op::Tick;
        for (const auto& [candidate, weight] : weights) {
            if (pick < weight) {
                op = candidate;
                break;
            }
            pick -= weight;
        }
        // A change of two writes is worth ending a session between: now and then its first write hangs, and a
        // log-out or a download comes to wait for it.
        if (op == Op::EditTaskStamped && random.bounded(2) == 0) {
            steps.append({Op::Hold, int(FaultRoutes.indexOf("tasks")), 0});
            steps.append({op, int(random.bounded(1000)), int(random.bounded(1000))});
            steps.append({random.bounded(2) == 0 ? Op::LogOut : Op::Download, 0, int(random.bounded(1000))});
            continue;
        }
        // So is a write whose end the device cannot store, and a count that it cannot read: now and then an edit
        // ends while the disk fails, and a log-out or a download comes to find its line waiting.
        if ((op == Op::FailDisk || op == Op::FailCounts) && random.bounded(2) == 0) {
            static const Op edits[] = {Op::EditSystem, Op::EditTask, Op::EditIssue, Op::EditPriority, Op::EditNote};
            steps.append({op, int(random.bounded(1000)), int(random.bounded(1000))});
            steps.append({edits[random.bounded(5)], int(random.bounded(1000)), int(random.bounded(1000))});
            steps.append({random.bounded(2) == 0 ? Op::LogOut : Op::Download, 0, int(random.bounded(1000))});
            continue;
        }
        // A full file is worth meeting with creates waiting: now and then one is made offline first, and passes meet
        // the full file, one of them now and then with the create's answer held until the file is full.
        if (op == Op::FillDisk && random.bounded(2) == 0) {
            static const std::pair<Op, const char*> creates[]
                = {{Op::CreateTask, "tasks"}, {Op::CreateIssue, "issues"}, {Op::CreateNote, "notes"}};
            const auto& [create, route] = creates[random.bounded(3)];
            steps.append({Op::Offline, 0, 0});
            steps.append({create, int(random.bounded(1000)), int(random.bounded(1000))});
            steps.append({Op::Online, 0, 0});
            const bool held = random.bounded(2) == 0;
            if (held) {
                steps.append({Op::Hold, int(FaultRoutes.indexOf(route)), 0});
                steps.append({Op::Tick, 0, 0});
            }
            steps.append({op, int(random.bounded(1000)), 2 + int(random.bounded(3))});
            if (held)
                steps.append({Op::Release, 0, 0});
            steps.append({Op::Tick, 0, 0});
            steps.append({Op::Tick, 0, 0});
            continue;
        }
        steps.append({op, int(random.bounded(1000)), int(random.bounded(1000))});
    }
    return steps;
}

QString Describe(const Step& step)
{
    const QString route = FaultRoutes[step.Which % FaultRoutes.size()];
    switch (step.Kind) {
    case Op::EditSystem:
        return QString("edit system %1: name \"v%2\"").arg(step.Which).arg(step.Value);
    case Op::EditTask:
        return QString("edit task %1: status %2").arg(step.Which).arg(step.Value % 3);
    case Op::EditTaskStamped:
        return QString("edit task %1: status %2, then its stamp").arg(step.Which).arg(step.Value % 3);
    case Op::EditIssue:
        return QString("edit issue %1: description \"v%2\"").arg(step.Which).arg(step.Value);
    case Op::EditPriority:
        return QString("edit issue %1: priority \"v%2\"").arg(step.Which).arg(step.Value);
    case Op::EditNote:
        return QString("edit note %1: text \"v%2\"").arg(step.Which).arg(step.Value);
    case Op::CreateTask:
        return QString("create a task under system %1").arg(step.Which);
    case Op::CreateIssue:
        return QString("create an issue under task %1").arg(step.Which);
    case Op::CreateNote:
        return QString("create a note with a photo under issue %1").arg(step.Which);
    case Op::Offline:
        return "go offline";
    case Op::Online:
        return "come online";
    case Op::Hold:
        return "hold the next write to api/" + route;
    case Op::Fail:
        return "answer the next write to api/" + route + " with 500";
    case Op::Drop:
        return "drop the next write to api/" + route + " before the server acts";
    case Op::Lose:
        return "lose the answer to the next write to api/" + route;
    case Op::Release:
        return QString("release held request %1").arg(step.Which);
    case Op::Tick:
        return "the tick starts a pass";
    case Op::Restart:
        return "restart the device";
    case Op::LogOut:
        return "log out, and another user signs in";
    case Op::Download:
        return step.Value % 2 == 0 ? "download another project, then this one again" : "download this project anew";
    case Op::Refuse:
        return "the server refuses the sign-in, and the user signs in again";
    case Op::FailDisk:
        return QString("the device cannot store the end of a write for the next %1 steps").arg(DiskFailingSteps(step));
    case Op::FailCounts:
        return QString("the device cannot add up what waits for the next %1 steps").arg(DiskFailingSteps(step));
    case Op::FillDisk:
        return QString("the device's file is full for the next %1 steps").arg(DiskFailingSteps(step));
    }
    return "?";
}

QString Describe(const QList<Step>& steps)
{
    QString text;
    for (qsizetype i = 0; i < steps.size(); ++i)
        text += QString("  %1. %2\n").arg(i + 1).arg(Describe(steps[i]));
    return text;
}

} // namespace Vontarel::Testing
