#pragma once

#include "App/ILogArchive.h"

#include <QString>

/// The zip of the log folder, made beside it in the app's data folder and named after the local time
/// ("20261229-134501.zip"). It holds every file and folder of the log folder under "logs/".
namespace Vontarel::Desktop {

class LogArchive final : public App::ILogArchive
{
public:
    /// `dataFolder` holds the log folder "logs".
    explicit LogArchive(QString dataFolder);

    Async<std::optional<QByteArray>> PackAsync() override;
    /// Only the zips this class names: the data folder also holds the user's attachments, zips among them.
    Async<> DeleteArchivesAsync() override;

private:
    QString _dataFolder;
};

} // namespace Vontarel::Desktop
