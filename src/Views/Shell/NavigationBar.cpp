/*
 * Keeps the count and the title the layout binds to, and derives the badge and its message from
 * the count. Each setter signals only a real change.
 */
#include "Views/Shell/NavigationBar.h"

#include "Controls/Popups/PopupStack.h"
#include "Controls/Popups/SimpleDialog.h"
#include "Converters/ValueConverters.h"
#include "Core/Text.h"
#include "Logging/Logger.h"
#include "Resx/AppResources.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Shell {

using Resx::AppResources;

NavigationBar::NavigationBar(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void NavigationBar::SetUnsyncedCount(int count)
{
    if (count == _unsyncedCount)
        return;
    _unsyncedCount = count;
    // badgeVisible and badgeCaption notify through this signal too, so one emit refreshes all
    // three.
    emit unsyncedCountChanged();
}

void NavigationBar::SetNavBarTitle(const QString& title)
{
    if (title == _navBarTitle)
        return;
    _navBarTitle = title;
    emit navBarTitleChanged();
}

bool NavigationBar::BadgeVisible() const
{
    return Converters::UnsyncedCountToBool(_unsyncedCount);
}

QString NavigationBar::BadgeCaption() const
{
    return Converters::UnsyncedCountToText(_unsyncedCount);
}

QString NavigationBar::PendingChangesMessage(int count)
{
    // Only 1 takes the singular text: 0 and 3 both use LabelPendingChanges, with the count put in
    // by Format.
    return Format(count == 1 ? AppResources::LabelPendingChange() : AppResources::LabelPendingChanges(), count);
}

void NavigationBar::pendingSyncsTapped()
{
    Logger::Info("User clicked sync changes button in the nav bar.");
    ShowMessage(PendingChangesMessage(_unsyncedCount), AppResources::TitleInfo());
}

} // namespace Vontarel::Views::Shell
