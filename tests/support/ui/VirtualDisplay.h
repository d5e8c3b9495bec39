#pragma once

#include <QProcess>
#include <QString>

namespace Vontarel::Testing {

/// An X display of its own (Xvfb), so that window tests need no screen and never meet another test's windows.
class VirtualDisplay
{
public:
    /// Starts the server and waits until it takes connections. Throws when it cannot.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// ":N", for DISPLAY.
    const QString& Name() const { return _name; }

private:
    QProcess _server;
    QString _name;
};

} // namespace Vontarel::Testing
