#pragma once

#include <QUrl>

/// Hands a web or mail link to the program that the user has chosen for it.
namespace Vontarel::App {

class ILauncher
{
public:
    virtual ~ILauncher() = default;

    /// False when no program took the link; the caller tells the user.
    virtual bool TryOpen(const QUrl& link) = 0;
};

} // namespace Vontarel::App
