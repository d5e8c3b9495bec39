#pragma once

// Readies a QML engine for the UI kit: the fonts, the static QML modules of the kit and their import path.

class QQmlEngine;

namespace Vontarel::Controls {

/// Needs the QGuiApplication. Throws when a font cannot be loaded.
void InitializeKit(QQmlEngine& engine);
/// The import path of the kit's static modules alone: an engine can load layouts with it before the fonts are in.
void AddKitImports(QQmlEngine& engine);

} // namespace Vontarel::Controls
