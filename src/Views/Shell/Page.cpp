/*
 * Gives each page its title, title view and closing by handle, and builds pages from QML layouts
 * in two phases. MakePage sets the inputs and runs the caller's placement between the phases. The
 * other free functions reach the window's popups and navigator.
 */
#include "Views/Shell/Page.h"

#include "App/AppContext.h"
#include "Controls/Popups/PopupStack.h"
#include "Controls/Popups/SimpleDialog.h"
#include "Logging/Logger.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace Vontarel::Views::Shell {
namespace {

QPointer<Controls::PopupStack> popups;

} // namespace

Page::Page(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Coming on top gives the focus to the control of the page that asks for it, and Tab stays inside the page.
    setFlag(ItemIsFocusScope);
}

void Page::SetTitleView(QQuickItem* view)
{
    if (view == _titleView)
        return;
    _titleView = view;
    // The view is deleted with the page; its place on screen is set by RootFlyoutPage.
    if (view)
        view->setParent(this);
    emit titleViewChanged();
}

void Page::SetTitle(const QString& title)
{
    if (title == _title)
        return;
    _title = title;
    emit titleChanged();
}

QUrl PageSource(const QString& name)
{
    // "Shell/LoginPage" ends in Views/Shell/LoginPageView.qml, the area staying as a folder.
    return QUrl(QStringLiteral("qrc:/qt/qml/Vontarel/Views/%1View.qml").arg(name));
}

Page* MakePage(QQmlComponent& layout, QQmlContext* context, const QString& name, const QVariantMap& inputs,
               const std::function<void(Page&)>& place)
{
    QObject* object = layout.beginCreate(context);
    auto* page = qobject_cast<Page*>(object);
    if (!page) {
        delete object;
        throw Error("The layout of " + name + " does not make a page.");
    }
    // The C++ side deletes the page; the QML engine's garbage collector must leave it alone.
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    for (auto input = inputs.begin(); input != inputs.end(); ++input) {
        // setProperty returns false for a name the class does not declare, so a mistyped input is
        // logged and the page still opens.
        if (!page->setProperty(input.key().toUtf8().constData(), input.value()))
            Logger::Error("The page {0} has no input {1}.", name, input.key());
    }
    place(*page);
    // Bindings and componentComplete run here, so they see the inputs and what place has set.
    layout.completeCreate();
    return page;
}

void SetPopups(Controls::PopupStack* stack)
{
    popups = stack;
}

Controls::PopupStack& Popups()
{
    if (!popups)
        throw Error("The pages have no window for their popups.");
    return *popups;
}

App::INavigator& Navigator()
{
    return App::AppContext::Current().Navigator();
}

void ShowMessage(const QString& message, const QString& title)
{
    auto& stack = Popups();
    SafeFireAndForget(stack.Push(Controls::SimpleDialog::Create(stack, message, title)),
                      [](const std::exception& failure) { Logger::Error(failure, "Error showing a message."); });
}

void Page::CloseSelf()
{
    Navigator().Close(_handle);
}

} // namespace Vontarel::Views::Shell
