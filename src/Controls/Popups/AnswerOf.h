#pragma once

// Shows a dialog and waits for its answer: what its Save reported, or none when it closed otherwise. The stack
// resolves the wait when the dialog has gone, whichever way it went.

#include "Controls/Popups/PopupStack.h"
#include "Core/Async.h"

#include <QFuture>
#include <QPointer>
#include <QPromise>

#include <memory>
#include <optional>

namespace Vontarel::Controls {

template <typename Args, typename Dialog>
Async<std::optional<Args>> AnswerOf(QPointer<PopupStack> popups, Dialog* dialog)
{
    auto answer = std::make_shared<std::optional<Args>>();
    auto gone = std::make_shared<QPromise<void>>();
    QFuture<void> closed = gone->future();
    gone->start();
    dialog->SaveClicked.Subscribe(dialog, [answer](const Args& args) { *answer = args; });
    dialog->Closed.Subscribe(popups, [gone] { gone->finish(); });
    const QPointer<Dialog> shown(dialog);
    co_await popups->Push(dialog);
    // A stack without its window shows nothing, and nothing will close.
    if (!shown || shown->CurrentState() == PopupPage::State::Created)
        co_return std::nullopt;
    co_await closed;
    co_return *answer;
}

} // namespace Vontarel::Controls
