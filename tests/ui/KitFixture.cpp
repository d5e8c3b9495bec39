/*
 * Builds the popup stack on the driver's window and waits for pages to close.
 */
#include "KitFixture.h"

namespace Vontarel::Testing {

KitTest::KitTest()
    : popups(ui.Engine(), ui.Layer())
{
}

bool KitTest::WaitClosed(const QPointer<Controls::PopupPage>& page)
{
    // A page already deleted counts as closed: its QPointer reads null.
    return ui.WaitUntil([&] { return !page || page->CurrentState() == Controls::PopupPage::State::Closed; });
}

} // namespace Vontarel::Testing
