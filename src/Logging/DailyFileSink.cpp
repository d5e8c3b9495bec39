#include "Logging/DailyFileSink.h"

#include <cstdio>

namespace Vontarel {
namespace {

constexpr int MaxArchiveFiles = 5;

/// Local time to a ten-thousandth of a second.
QByteArray Timestamp(const QDateTime& time, std::chrono::microseconds sinceEpoch)
{
    const auto tenthOfMillisecond = sinceEpoch.count() / 100 % 10;
    return time.toString("yyyy-MM-dd HH:mm:ss.zzz").toLatin1() + QByteArray::number(tenthOfMillisecond);
}

} // namespace

DailyFileSink::DailyFileSink(const QString& folder)
    : _folder(folder)
    , _file(_folder.filePath("nlog.log"))
    , _lastWritten(QFileInfo(_file).lastModified())
{
}

void DailyFileSink::sink_it_(const spdlog::details::log_msg& message)
{
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(message.time.time_since_epoch());
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(sinceEpoch.count() / 1000);
    if (_lastWritten.isValid() && _lastWritten.date() != now.date())
        Archive();
    _lastWritten = now;

    constexpr auto mode = QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered;
    const QByteArray text(message.payload.data(), static_cast<qsizetype>(message.payload.size()));
    const QByteArray line = Timestamp(now, sinceEpoch) + ' ' + text + '\n';
    // Only the log's own folder is made: a data folder that has gone was removed under the app, and one made anew
    // would take the copies of pictures that no database knows.
    const bool open = _file.isOpen() || ((_folder.exists() || QDir().mkdir(_folder.path())) && _file.open(mode));
    if (open && _file.write(line) == line.size())
        return;
    // A data folder that cannot be written keeps no log: the line goes where whoever started the app reads it.
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

void DailyFileSink::Archive()
{
    _file.close();
    _folder.rename("nlog.log", "nlog-" + _lastWritten.toString("yyyy-MM-dd-HH-mm") + ".log");

    const QStringList newestFirst = _folder.entryList({"nlog-*.log"}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString& name : newestFirst.mid(MaxArchiveFiles))
        _folder.remove(name);
}

} // namespace Vontarel
