/*
 * The first ending sets `_settled` before it emits `Settled`, so a re-entrant call returns early
 * and a later `Wait` does not suspend.
 */
#include "Platform/Desktop/Settlement.h"

#include <QCoroSignal>

namespace Vontarel::Desktop {

void Settlement::Settle()
{
    if (_settled)
        return;
    _settled = true;
    Q_EMIT Settled();
}

void Settlement::Accept()
{
    if (!_settled)
        _accepted = true;
    Settle();
}

Async<> Settlement::Wait()
{
    if (!_settled)
        co_await qCoro(this, &Settlement::Settled);
}

} // namespace Vontarel::Desktop
