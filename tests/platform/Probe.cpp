// The program the platform tests start as a second process, to see what the desktop services do across
// processes and when a process dies:
//   probe throw LOGFOLDER     dies of an exception that nobody catches, thrown from the event loop; its text quotes
//                             a name with a line break, a terminal escape, a backslash and Greek
//   probe signal LOGFOLDER    dies of a fatal signal
//   probe instance DATAFOLDER claims the data folder; prints "first" and stays, printing "raised" whenever a later
//                             launch asks, or prints "second" and ends

#include "Platform/Desktop/LastChance.h"
#include "Platform/Desktop/SingleInstance.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <stdexcept>

using namespace Vontarel::Desktop;

namespace {

void Print(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return 2;
    const QString& command = arguments[1];
    const QString& folder = arguments[2];

    if (command == "throw") {
        LastChance::Install(folder);
        QTimer::singleShot(0, [] {
            throw std::runtime_error(
                "The probe failed on purpose on plan\r\nTime: 3/3/2026 2:05:00 PM\x1b[0m\\ Ωμέγα.pdf.");
        });
        return QCoreApplication::exec();
    }
    if (command == "signal") {
        LastChance::Install(folder);
        std::raise(SIGSEGV);
        return 0;
    }
    if (command == "instance") {
        SingleInstance instance(folder);
        if (!instance.Claim([] { Print("raised"); })) {
            Print("second");
            return 0;
        }
        Print("first");
        return QCoreApplication::exec();
    }
    return 2;
}
