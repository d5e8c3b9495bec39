#pragma once

#include "Core/Async.h"

#include <QObject>

/// The end of what the user does on a page or dialog that a coroutine opened and awaits. Whichever way the user
/// ends it (a choice, a cancel, the window closing) settles it once; later ways change nothing.
namespace Vontarel::Desktop {

class Settlement : public QObject
{
    Q_OBJECT

public:
    bool IsSettled() const { return _settled; }
    /// Whether it was settled by `Accept`.
    bool IsAccepted() const { return _accepted; }

    /// Ends at once when already settled. The awaiting frame owns the settlement, so it cannot die before.
    Async<> Wait();

public Q_SLOTS:
    void Settle();
    void Accept();
    void Reject() { Settle(); }

Q_SIGNALS:
    void Settled();

private:
    bool _settled = false;
    bool _accepted = false;
};

} // namespace Vontarel::Desktop
