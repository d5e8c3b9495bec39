#pragma once

#include <QProcess>

namespace Vontarel::Testing {

/// A session bus of this test process's own, which this process then uses. Make it before the first use of the
/// session bus, which reads its address once.
class SessionBus
{
public:
    SessionBus();
    ~SessionBus();

    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    QString Address() const { return _address; }

private:
    QProcess _bus;
    QString _address;
};

/// Ends the process and waits for it.
void Stop(QProcess& process);

} // namespace Vontarel::Testing
