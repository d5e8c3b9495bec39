#pragma once

#include "Store.h"

#include <QString>

/// The state folder given with --state: "state.json" and one file per blob in "blobs/". Each is written to a
/// temporary file first and then renamed, so that a server stopped at any moment leaves a whole state behind.
namespace Vontarel::DevServer::StateFile {

/// The stored state, or none when the folder holds none yet.
std::optional<Store> Load(const QString& folder);
void Save(const QString& folder, const Store& store);
void SaveBlob(const QString& folder, const QString& name, const QByteArray& data);

} // namespace Vontarel::DevServer::StateFile
