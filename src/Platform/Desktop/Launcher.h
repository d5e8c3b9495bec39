#pragma once

#include "App/ILauncher.h"

/// Web and mail links through the desktop's own choice of browser and mail program.
namespace Vontarel::Desktop {

class Launcher final : public App::ILauncher
{
public:
    bool TryOpen(const QUrl& link) override;
};

} // namespace Vontarel::Desktop
