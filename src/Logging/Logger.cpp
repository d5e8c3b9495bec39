#include "Logging/Logger.h"

#include "Logging/DailyFileSink.h"
#include "Logging/LogService.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>

#include <mutex>

namespace Vontarel {
namespace {

struct Log
{
    std::shared_ptr<spdlog::sinks::dist_sink_mt> Sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    spdlog::logger Writer{"logfile", Sinks};
};

Log& TheLog()
{
    // Never destroyed: workers and Qt itself may still log while statics are torn down.
    static Log* const log = new Log;
    return *log;
}

QtMessageHandler nextMessageHandler = nullptr;

void LogCriticalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        Logger::Write(Logger::Level::Error, "{0}", {message}); // Qt's messages quote file names and answers
    nextMessageHandler(type, context, message);
}

} // namespace

void LogService::Initialize(const QString& folder)
{
    TheLog().Sinks->set_sinks({std::make_shared<DailyFileSink>(folder)});

    static std::once_flag once;
    std::call_once(once, [] { nextMessageHandler = qInstallMessageHandler(LogCriticalMessage); });
}

void Logger::Write(Level level, const QString& pattern, const QStringList& values, const std::exception* failure)
{
    QStringList escaped;
    escaped.reserve(values.size());
    for (const QString& value : values)
        escaped.append(EscapeControls(value));
    const QString message = Detail::Substitute(pattern, escaped);
    const std::string line
        = (message + u' ' + (failure ? EscapeControls(Describe(*failure)) : QString())).toStdString();
    TheLog().Writer.log(level == Level::Info ? spdlog::level::info : spdlog::level::err, spdlog::string_view_t(line));
}

} // namespace Vontarel
