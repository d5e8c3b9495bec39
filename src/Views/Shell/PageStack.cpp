/*
 * Keeps two lists, the pages under the bar and the modal ones, and finds pages in them by handle.
 * Opening runs through Make, which builds a hidden page, and closing through Drop, which hides it
 * and deletes it later. A change of the lists ends in Update, which shows the top page of each,
 * signals currentChanged and calls Appearing on a new top page.
 */
#include "Views/Shell/PageStack.h"

#include "Core/Errors.h"
#include "Logging/Logger.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace Vontarel::Views::Shell {
namespace {

void Fill(QQuickItem& page, QQuickItem& layer)
{
    page.setParentItem(&layer);
    page.setSize(layer.size());
}

} // namespace

PageStack::PageStack(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Fill sets the size only once, so open pages must follow the stack from here. Entries whose
    // page was deleted elsewhere are null until the next Update.
    connect(this, &QQuickItem::widthChanged, this, [this] {
        for (const auto& page : _pages)
            if (page)
                page->setWidth(width());
    });
    connect(this, &QQuickItem::heightChanged, this, [this] {
        for (const auto& page : _pages)
            if (page)
                page->setHeight(height());
    });
}

PageStack::~PageStack()
{
    // The pages live in the window's item tree; take the modal ones, which lie outside this item, along.
    for (const auto& page : _modals)
        delete page.data();
}

const QObject* PageStack::Owner() const
{
    // Made by the root page in C++, the stack takes the root's QML context.
    return qmlContext(this) || !parent() ? static_cast<const QObject*>(this) : parent();
}

void PageStack::SetModalLayer(QQuickItem* layer)
{
    if (layer == _modalLayer)
        return;
    _modalLayer = layer;
    if (layer) {
        const auto follow = [this] {
            for (const auto& page : _modals)
                if (page && _modalLayer)
                    page->setSize(_modalLayer->size());
        };
        connect(layer, &QQuickItem::widthChanged, this, follow);
        connect(layer, &QQuickItem::heightChanged, this, follow);
    }
    emit modalLayerChanged();
}

Page* PageStack::Current() const
{
    return _pages.isEmpty() ? nullptr : _pages.last().data();
}

QList<Page*> PageStack::Pages() const
{
    QList<Page*> pages;
    for (const auto& list : {&_pages, &_modals})
        for (const auto& page : *list)
            if (page)
                pages.append(page);
    return pages;
}

QQmlComponent& PageStack::Component(const QString& name)
{
    // A reference into the hash, so the assignment below fills the cache. With a missing engine
    // the entry stays null and the next request tries again.
    auto*& component = _components[name];
    if (!component) {
        QQmlEngine* engine = qmlEngine(Owner());
        if (!engine)
            throw Error("The page stack has no QML engine to make " + name + " with.");
        component = new QQmlComponent(engine, PageSource(name), QQmlComponent::PreferSynchronous, this);
    }
    // A component with an error stays cached, so each later request for it throws again.
    if (component->isError())
        throw Error(QStringLiteral("The page %1 does not load: %2").arg(name, component->errorString()));
    return *component;
}

Page* PageStack::Make(const QString& name, const QVariantMap& inputs, QQuickItem& layer)
{
    // A tap that asks for a page is answered from QML, where an exception must not go: a page that does not load
    // is logged and opens nothing.
    Page* page = nullptr;
    try {
        // The placement runs before the layout completes, so the handle exists when the page's
        // componentComplete runs, and the page stays hidden until Update shows it. Handles start
        // at 1, which leaves 0 to mean that no page opened.
        page = MakePage(Component(name), qmlContext(Owner()), name, inputs, [this, &layer](Page& made) {
            made.setParent(this);
            made._handle = ++_lastHandle;
            Fill(made, layer);
            made.setVisible(false);
        });
    } catch (const std::exception& error) {
        Logger::Error(error, "The page {0} could not be opened.", name);
        return nullptr;
    }
    Logger::Info("Opened page {0}.", name);
    return page;
}

void PageStack::Insert(QList<QPointer<Page>>& list, qsizetype at, Page* page)
{
    list.insert(at, page);
    Update();
}

App::PageHandle PageStack::Push(const QString& page, const QVariantMap& inputs)
{
    Page* made = Make(page, inputs, *this);
    if (!made)
        return 0;
    Insert(_pages, _pages.size(), made);
    return made->Handle();
}

App::PageHandle PageStack::PushModal(const QString& page, const QVariantMap& inputs)
{
    if (!_modalLayer)
        throw Error("The page stack has no layer for modal pages.");
    Page* made = Make(page, inputs, *_modalLayer);
    if (!made)
        return 0;
    Insert(_modals, _modals.size(), made);
    return made->Handle();
}

App::PageHandle PageStack::Reset(const QString& page, const QVariantMap& inputs)
{
    // The new page is made first: a page that does not load leaves the stack as it was.
    Page* made = Make(page, inputs, *this);
    if (!made)
        return 0;
    // The lists are replaced before the old pages are dropped, so only the new page is left in
    // them when Update runs.
    const QList<QPointer<Page>> gone = _pages + _modals;
    _pages = {made};
    _modals.clear();
    for (const auto& old : gone)
        Drop(old);
    Update();
    return made->Handle();
}

App::PageHandle PageStack::Replace(App::PageHandle handle, const QString& page, const QVariantMap& inputs)
{
    // The new page takes the old one's index and layer, so replacing a covered page leaves the top
    // as it is. With handles 1, 2, 3, replacing 2 gives 1, 4, 3, and 4 stays hidden. An unknown
    // handle ends in Push.
    for (auto* list : {&_pages, &_modals}) {
        for (qsizetype at = 0; at < list->size(); ++at) {
            Page* old = (*list)[at];
            if (old && old->Handle() == handle) {
                Page* made = Make(page, inputs, list == &_pages ? static_cast<QQuickItem&>(*this) : *_modalLayer);
                if (!made)
                    return 0;
                (*list)[at] = made;
                Drop(old);
                Update();
                return made->Handle();
            }
        }
    }
    return Push(page, inputs);
}

void PageStack::Close(App::PageHandle handle)
{
    // A handle that matches no page changes nothing, so a second Close has no effect. The last
    // page is not kept here; only back() does that.
    for (auto* list : {&_pages, &_modals}) {
        for (qsizetype at = 0; at < list->size(); ++at) {
            Page* page = (*list)[at];
            if (page && page->Handle() == handle) {
                list->removeAt(at);
                Drop(page);
                Update();
                return;
            }
        }
    }
}

bool PageStack::IsOpen(App::PageHandle handle) const
{
    const auto pages = Pages();
    return std::ranges::any_of(pages, [handle](const Page* page) { return page->Handle() == handle; });
}

void PageStack::back()
{
    if (!_modals.isEmpty())
        Close(_modals.last()->Handle());
    else if (CanGoBack())
        Close(_pages.last()->Handle());
}

void PageStack::Drop(Page* page)
{
    if (!page)
        return;
    // Deleted later, because the page may be running the handler that closed it, as with
    // CloseSelf. Until then it is hidden and out of the item tree.
    page->setVisible(false);
    page->setParentItem(nullptr);
    page->deleteLater();
}

void PageStack::Update()
{
    // Null entries go first, as the loop below dereferences each one.
    _pages.removeAll(nullptr);
    _modals.removeAll(nullptr);
    for (const auto* list : {&_pages, &_modals})
        for (const auto& page : *list)
            page->setVisible(page == list->last());
    // The page under the top modal one stays drawn beneath it, as a modal page may not cover all of it.
    Page* top = !_modals.isEmpty() ? _modals.last().data() : Current();
    Page* const before = _top;
    _top = top;
    emit currentChanged();
    // Closing a covered page leaves the top unchanged, so Appearing is not called again. When a
    // modal page closes, the page beneath it becomes the top and is told anew.
    if (top && top != before) {
        top->forceActiveFocus();
        top->Appearing();
    }
}

} // namespace Vontarel::Views::Shell
