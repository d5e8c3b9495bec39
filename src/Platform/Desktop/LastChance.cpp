#include "Platform/Desktop/LastChance.h"

#include "Core/Errors.h"
#include "Core/Text.h"
#include "Logging/Logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vontarel::Desktop::LastChance {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MaxFolder = 4000;
constexpr std::array FatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Filled before any handler can run; the handlers only read them.
std::array<char, MaxFolder + 1> folder{};
std::atomic<std::int64_t> utcOffsetSeconds{0};
std::atomic_flag dying = ATOMIC_FLAG_INIT;

struct CivilTime
{
    std::int64_t Year;
    int Month, Day, Hour, Minute, Second;
};

/// The calendar date of a count of days since 1970, by arithmetic alone.
CivilTime ToCivil(std::int64_t seconds)
{
    std::int64_t days = seconds / 86400;
    std::int64_t secondOfDay = seconds % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0),
            month,
            day,
            static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60),
            static_cast<int>(secondOfDay % 60)};
}

/// Text built in place, cut where the space ends.
class Line
{
public:
    explicit Line(std::span<char> space)
        : _space(space)
    {
    }

    Line& operator<<(const char* text)
    {
        while (*text && _size < _space.size())
            _space[_size++] = *text++;
        return *this;
    }

    Line& Number(std::int64_t value, int width = 1)
    {
        std::array<char, 24> digits{};
        int count = 0;
        std::uint64_t rest = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        do {
            digits[count++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest || count < width);
        if (value < 0)
            *this << "-";
        while (count && _size < _space.size())
            _space[_size++] = digits[--count];
        return *this;
    }

    std::size_t Size() const { return _size; }

private:
    std::span<char> _space;
    std::size_t _size = 0;
};

int TwelveHour(int hour)
{
    return hour % 12 == 0 ? 12 : hour % 12;
}

std::int64_t LocalSecondsNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec + utcOffsetSeconds.load();
}

void WriteAll(int file, const char* data, std::size_t size)
{
    while (size) {
        const ssize_t written = write(file, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

/// Makes the folder and those above it. The user may have removed the log folder while the app ran.
void MakeFolders(char* path)
{
    for (char* slash = std::strchr(path + 1, '/'); slash; slash = std::strchr(slash + 1, '/')) {
        *slash = '\0';
        mkdir(path, 0700);
        *slash = '/';
    }
    mkdir(path, 0700);
}

void AppendNameTime(Line& line, const CivilTime& time)
{
    line.Number(time.Month, 2) << "-";
    line.Number(time.Day, 2) << "-";
    line.Number(time.Year, 4) << "-";
    line.Number(TwelveHour(time.Hour), 2) << "-";
    line.Number(time.Minute, 2);
}

/// Appends one entry. Only system calls that a signal handler may make.
void WriteEntry(const char* description, std::size_t size)
{
    if (dying.test_and_set())
        return;
    const CivilTime now = ToCivil(LocalSecondsNow());

    static std::array<char, MaxFolder + 64> path{};
    Line pathLine(std::span(path).first(path.size() - 1));
    pathLine << folder.data();
    MakeFolders(path.data()); // the array was zeroed, so the folder ends here
    pathLine << "/LastChance-";
    AppendNameTime(pathLine, now);
    pathLine << ".log";

    const int file = open(path.data(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    // The culture's default text of a date and time, as support reads it from every other device.
    std::array<char, 96> header{};
    Line headerLine(header);
    headerLine << "Time: ";
    headerLine.Number(now.Month) << "/";
    headerLine.Number(now.Day) << "/";
    headerLine.Number(now.Year) << " ";
    headerLine.Number(TwelveHour(now.Hour)) << ":";
    headerLine.Number(now.Minute, 2) << ":";
    headerLine.Number(now.Second, 2) << (now.Hour < 12 ? " AM" : " PM");
    headerLine << "\r\nError: Unhandled Exception\r\n";
    WriteAll(file, header.data(), headerLine.Size());
    WriteAll(file, description, size);
    WriteAll(file, "\r\n", 2);
    close(file);
}

const char* SignalName(int number)
{
    switch (number) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

void OnFatalSignal(int number)
{
    std::array<char, 64> text{};
    Line line(text);
    line << "Fatal signal ";
    line.Number(number) << " (" << SignalName(number) << ")";
    WriteEntry(text.data(), line.Size());
    // The handler was reset on entry, so the signal now ends the process the way it would have without us.
    raise(number);
}

QString Demangled(const char* symbol)
{
    // "program(_ZN3Foo3barEv+0x1c) [0x5581]": only the part between the parenthesis and the plus is a name.
    const QString text = QString::fromLocal8Bit(symbol);
    const qsizetype open = text.indexOf('(');
    const qsizetype plus = text.indexOf('+', open);
    if (open < 0 || plus <= open + 1)
        return text;
    int status = 0;
    char* name
        = abi::__cxa_demangle(text.mid(open + 1, plus - open - 1).toLatin1().constData(), nullptr, nullptr, &status);
    if (status != 0 || !name)
        return text;
    const QString result = text.left(open + 1) + QString::fromUtf8(name) + text.mid(plus);
    std::free(name);
    return result;
}

/// Where the exception was thrown: an exception that nobody catches ends the program before the stack unwinds.
QString CallStack()
{
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    char** symbols = backtrace_symbols(frames.data(), count);
    if (!symbols)
        return {};
    QString text;
    for (int index = 0; index < count; ++index)
        text += "   at " + Demangled(symbols[index]) + "\r\n";
    std::free(symbols);
    return text;
}

QString DescribeCurrentException()
{
    try {
        if (const std::exception_ptr current = std::current_exception())
            std::rethrow_exception(current);
        return "The program was ended without an exception.";
    } catch (const std::exception& failure) {
        // Its text may quote a name or an answer from outside, which must not break the entry's lines.
        return EscapeControls(Describe(failure));
    } catch (...) {
        return "An exception of a type that is not a std::exception.";
    }
}

[[noreturn]] void OnTerminate()
{
    try {
        const QByteArray text = (DescribeCurrentException() + "\r\n" + CallStack()).toUtf8();
        WriteEntry(text.constData(), text.size());
    } catch (...) {
        constexpr std::string_view text = "An exception, and no memory left to describe it.";
        WriteEntry(text.data(), text.size());
    }
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void RefreshClock()
{
    utcOffsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
}

void InstallHandlers()
{
    // The stack may be what overflowed: the handler runs on a stack of its own.
    constexpr std::size_t stackSize = 256 * 1024;
    stack_t alternate{};
    alternate.ss_sp = new char[stackSize];
    alternate.ss_size = stackSize;
    sigaltstack(&alternate, nullptr);

    struct sigaction action{};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int number : FatalSignals)
        sigaction(number, &action, nullptr);
    std::set_terminate(OnTerminate);

    // Loads what backtrace needs now rather than in a dying process.
    std::array<void*, 4> frames{};
    backtrace(frames.data(), static_cast<int>(frames.size()));
}

} // namespace

void Install(const QString& logFolder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QDir(logFolder).absolutePath()));
    if (static_cast<std::size_t>(path.size()) > MaxFolder) {
        Logger::Error("The log folder's path is too long for the last-chance file: {0}", logFolder);
        return;
    }
    RefreshClock();
    std::fill(folder.begin(), folder.end(), '\0');
    std::copy(path.begin(), path.end(), folder.begin());

    static const bool installed = (InstallHandlers(), true);
    Q_UNUSED(installed);

    // Keeps the file's minute right across a change to or from daylight saving time.
    if (auto* application = QCoreApplication::instance();
        application && !application->findChild<QTimer*>("LastChanceClock")) {
        auto* timer = new QTimer(application);
        timer->setObjectName("LastChanceClock");
        QObject::connect(timer, &QTimer::timeout, timer, &RefreshClock);
        timer->start(5min);
    }
}

int Detail::FormatNameTime(std::int64_t localSeconds, std::span<char> out)
{
    Line line(out);
    AppendNameTime(line, ToCivil(localSeconds));
    return static_cast<int>(line.Size());
}

} // namespace Vontarel::Desktop::LastChance
