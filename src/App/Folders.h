#pragma once

#include <QString>

/// Where the app keeps its files: a folder of its own under each XDG base folder, so that `XDG_CONFIG_HOME` and
/// `XDG_DATA_HOME` isolate a run.
namespace Vontarel::App::Folders {

/// Preferences and the secrets of a machine without a keychain.
QString Config();
/// The database of the downloaded project, the log and the local copies of attachments.
QString Data();

} // namespace Vontarel::App::Folders
