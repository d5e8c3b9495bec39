#pragma once

#include "Controls/Popups/PopupStack.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/ui/UiDriver.h"

#include <gmock/gmock.h>

#include <tuple>
#include <vector>

namespace Vontarel::Testing {

/// Keeps what an event raised, one tuple of arguments a call.
template <typename... Args>
class Recorder
{
public:
    explicit Recorder(Controls::Event<Args...>& event)
    {
        event.Subscribe(&_context, [this](const Args&... args) { Calls.emplace_back(args...); });
    }

    std::vector<std::tuple<Args...>> Calls;

private:
    QObject _context;
};

/// A window with the popup stack over an empty page.
class KitTest : public testing::Test
{
protected:
    KitTest();

    /// Pushes the dialog and waits until it is shown.
    template <typename Dialog>
    Dialog& Show(Dialog* dialog)
    {
        Await(popups.Push(dialog));
        ui.Settle();
        return *dialog;
    }

    /// Waits until the page has left the stack; false when it has not.
    [[nodiscard]] bool WaitClosed(const QPointer<Controls::PopupPage>& page);
    /// An item named so inside the page.
    QQuickItem& In(Controls::PopupPage& page, const QString& name) { return ui.Get(name, &page); }
    /// Taps the dimmed area at the window's corner, outside any card.
    void TapShade() { ui.TapAt({4, 4}); }

    UiDriver ui;
    Controls::PopupStack popups;
};

} // namespace Vontarel::Testing
