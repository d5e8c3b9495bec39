#pragma once

#include <QByteArray>

/// Site pictures for the demo's files, drawn rather than shipped: a plant room, a chiller's nameplate, an air
/// handler with a clogged filter and a ceiling grid. Each comes as a full-size JPEG and as its small copy.
namespace Vontarel::DevServer::Pictures {

enum class Scene { PlantRoom, Nameplate, Filter, Ceiling };

QByteArray Draw(Scene scene, int width, int height);

} // namespace Vontarel::DevServer::Pictures
