#pragma once

#include <QList>
#include <QString>

/// A schedule of the model check: what users and the network do to one device, step by step. A step names its
/// record, request kind or held request by a number taken modulo what there is when it runs, so that a step keeps
/// its sense when steps before it are cut out of a failing schedule.
namespace Vontarel::Testing {

enum class Op {
    EditSystem,      ///< a system's name, on its page
    EditTask,        ///< a task's status
    EditTaskStamped, ///< a task's status and then its stamp, two writes of one change, as the task's page saves it
    EditIssue,       ///< an issue's description
    EditPriority,    ///< an issue's priority, also of one made on the device
    EditNote,        ///< a note's text
    CreateTask,      ///< under a system
    CreateIssue,     ///< under a task, made here or downloaded
    CreateNote,      ///< under an issue, with a photo and its small copy, the issue stamped
    Offline,
    Online,
    Hold,     ///< the next write of a kind hangs until released
    Fail,     ///< the next write of a kind is answered 500
    Drop,     ///< the next write of a kind is cut off before the server acts
    Lose,     ///< the next write of a kind is carried out and its answer lost
    Release,  ///< one held request goes on
    Tick,     ///< the five-minute tick asks for a pass
    Restart,  ///< the device closes and opens again on the same file
    LogOut,   ///< the user logs out, and another user of the company signs in
    Download, ///< the project list downloads another project and this one again, or this one anew
    Refuse,   ///< the server refuses the sign-in, and the same user signs in again
    /// For the next few steps the device's file refuses to remove a write's line on the wire: the end of a write
    /// cannot be stored, and the line outlives it.
    FailDisk,
    /// For the next few steps the device's file cannot add up the changes that wait: every guard must refuse what
    /// a waiting change forbids, and the badge is told what the device knows without reading.
    FailCounts,
    /// For the next few steps the device's file is full: it may grow no further. Nobody taps meanwhile, so what
    /// meets the full file is the synchronisation pass, and the writes it finds on the wire.
    FillDisk,
};

struct Step
{
    Op Kind = Op::Tick;
    int Which = 0;
    int Value = 0;
};

/// The request routes that faults aim at, by their kind of record; the kinds that have most to lose come more often.
inline const QStringList FaultRoutes{"issues",  "issues",  "issues", "tasks", "tasks",
                                     "systems", "systems", "notes",  "files"};

/// How many of the steps after a FailDisk, a FailCounts or a FillDisk the disk fails for.
inline int DiskFailingSteps(const Step& step)
{
    return 2 + step.Value % 5;
}

/// The schedule that a seed makes.
QList<Step> MakeSchedule(int seed);
/// One line per step, numbered as in the schedule.
QString Describe(const Step& step);
QString Describe(const QList<Step>& steps);

} // namespace Vontarel::Testing
