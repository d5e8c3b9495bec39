#pragma once

#include "Core/Async.h"

#include <QByteArray>

#include <optional>

/// The log folder packed into one zip, as support receives it with the user's explanation.
namespace Vontarel::App {

class ILogArchive
{
public:
    virtual ~ILogArchive() = default;

    /// The zip's bytes. None when there is no log to send or the zip could not be made or read back; the cause
    /// is in the log, and the caller tells the user that the log was not sent.
    virtual Async<std::optional<QByteArray>> PackAsync() = 0;

    /// Removes the zips that packing left, this run's and those of earlier runs that ended before their upload.
    virtual Async<> DeleteArchivesAsync() = 0;
};

} // namespace Vontarel::App
