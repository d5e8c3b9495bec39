#pragma once

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace Vontarel {

/// Writes "nlog.log", and moves it to a dated archive when the first line of a new day arrives.
/// spdlog's own daily sink dates the current file too, and forgets old archives after a day without use.
class DailyFileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex>
{
public:
    explicit DailyFileSink(const QString& folder);

private:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}
    void Archive();

    QDir _folder;
    QFile _file;
    QDateTime _lastWritten;
};

} // namespace Vontarel
