#pragma once

#include "Core/Errors.h"
#include "Core/Text.h"

/// The diagnostic log. Any thread may write; a line is in the file when the call returns; nothing here throws.
/// Users send this file to support, so no line may hold a password, a token or a signed address.
namespace Vontarel::Logger {

enum class Level { Info, Error };

/// Writes one line: `pattern` with its places "{0}", "{1}"... filled with `values`, and the failure after it. The
/// pattern is the app's own sentence and is written as it stands. The values and the failure's text may come from
/// outside (names, notes, server answers), so their control characters are escaped (`EscapeControls`): a line
/// break or a terminal escape there cannot begin a line that reads like one of the app's.
void Write(Level level, const QString& pattern, const QStringList& values, const std::exception* failure = nullptr);

/// What the user did, or how far a job has come.
void Info(const QString& pattern, const auto&... values)
{
    Write(Level::Info, pattern, {Detail::ToText(values)...});
}

/// A state that should not occur.
void Error(const QString& pattern, const auto&... values)
{
    Write(Level::Error, pattern, {Detail::ToText(values)...});
}

/// A caught failure.
void Error(const std::exception& failure, const QString& pattern, const auto&... values)
{
    Write(Level::Error, pattern, {Detail::ToText(values)...}, &failure);
}

} // namespace Vontarel::Logger
