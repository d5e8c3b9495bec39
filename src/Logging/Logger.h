#pragma once

#include "Core/Errors.h"
#include "Core/Text.h"

/// The diagnostic log. Any thread may write; a line is in the file when the call returns; nothing here throws.
/// Users send this file to support, so no line may hold a password, a token or a signed address.
namespace Vontarel::Logger {

enum class Level { Info, Error };

void Write(Level level, const QString& message, const std::exception* failure = nullptr);

/// What the user did, or how far a job has come.
void Info(const QString& pattern, const auto&... values)
{
    Write(Level::Info, Format(pattern, values...));
}

/// A state that should not occur.
void Error(const QString& pattern, const auto&... values)
{
    Write(Level::Error, Format(pattern, values...));
}

/// A caught failure.
void Error(const std::exception& failure, const QString& pattern, const auto&... values)
{
    Write(Level::Error, Format(pattern, values...), &failure);
}

} // namespace Vontarel::Logger
