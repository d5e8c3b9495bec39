// Ours in the start-up benchmark: the app's own start, which reports the first frame that shows the login page.

#include "FirstFrame.h"
#include "Platform/Desktop/Shell.h"
#include "Platform/Desktop/Start.h"
#include "Views/Shell/LoginPage.h"

#include <algorithm>

using namespace Vontarel;

namespace {

/// Whether a login page is on screen: the benchmark starts on a device where nobody has signed in.
bool ShowsLogin(const QQuickItem& item)
{
    if (!item.isVisible())
        return false;
    if (qobject_cast<const Views::Shell::LoginPage*>(&item))
        return true;
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) { return ShowsLogin(*child); });
}

} // namespace

int main(int argc, char** argv)
{
    return Desktop::Run(argc, argv, [](Desktop::Shell& shell) {
        QQuickWindow& window = shell.Window();
        Bench::Startup::ReportFirstFrame(window, [&window] { return ShowsLogin(*window.contentItem()); });
    });
}
