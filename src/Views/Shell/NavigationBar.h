#pragma once

// The header of the pages that carry the navigation bar: the page's title and, while changes wait for the server,
// a red badge with their number. A tap on the badge explains the number; it starts nothing.

#include <QQmlEngine>
#include <QQuickItem>

namespace Vontarel::Views::Shell {

class NavigationBar : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int unsyncedCount READ UnsyncedCount WRITE SetUnsyncedCount NOTIFY unsyncedCountChanged)
    Q_PROPERTY(QString navBarTitle READ NavBarTitle WRITE SetNavBarTitle NOTIFY navBarTitleChanged)
    Q_PROPERTY(bool badgeVisible READ BadgeVisible NOTIFY unsyncedCountChanged)
    Q_PROPERTY(QString badgeCaption READ BadgeCaption NOTIFY unsyncedCountChanged)

public:
    explicit NavigationBar(QQuickItem* parent = nullptr);

    int UnsyncedCount() const { return _unsyncedCount; }
    void SetUnsyncedCount(int count);
    QString NavBarTitle() const { return _navBarTitle; }
    void SetNavBarTitle(const QString& title);

    /// The badge shows for one change or more, with "Unsynced Change" or "Unsynced Changes" under the number.
    bool BadgeVisible() const;
    QString BadgeCaption() const;

    /// What the badge's tap shows for `count`.
    static QString PendingChangesMessage(int count);

    Q_INVOKABLE void pendingSyncsTapped();

signals:
    void unsyncedCountChanged();
    void navBarTitleChanged();

private:
    int _unsyncedCount = 0;
    QString _navBarTitle{""};
};

} // namespace Vontarel::Views::Shell
