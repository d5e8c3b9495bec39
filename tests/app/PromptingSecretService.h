#pragma once

#include "SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QMap>
#include <QMutex>

namespace Vontarel::Testing {

/// A secret service on a session bus of this test process's own, whose prompts are answered only when the test says
/// so: a user who takes their time over the password. Without a keyring yet, as on a desktop where nobody has used
/// the keychain before, a write asks for a new one; a locked keyring asks to be unlocked before its secrets are read.
/// It serves what the keychain library asks of a secret service on these paths, in memory, where the test can look.
class PromptingSecretService : public QDBusVirtualObject
{
public:
    explicit PromptingSecretService(bool keyringMade = false);
    ~PromptingSecretService() override;

    /// How many prompts have come on screen, answered or not.
    int Prompts() const;
    /// Locks the keyring, as a new session finds it.
    void Lock();
    /// Unlocks it without a prompt, as a desktop does whose user signs in with the keyring's password.
    void Unlock();
    /// Answers the prompt on screen: Continue makes or unlocks the keyring, Cancel leaves it as it was.
    void Answer(bool proceed);
    /// How many calls it has served; a count that stands still tells that nobody is asking any more.
    int Calls() const;
    /// How many secrets were written, whether they are still held or not.
    int Writes() const;
    /// The secrets held, by the attributes of each.
    QList<QMap<QString, QString>> Items() const;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    struct Item
    {
        QMap<QString, QString> attributes;
        QByteArray value;
        QString contentType;
    };

    QDBusMessage Serve(const QDBusMessage& message);
    QDBusMessage CreateItem(const QDBusMessage& message);
    QDBusMessage SearchItems(const QDBusMessage& message) const;
    QDBusMessage GetSecrets(const QDBusMessage& message) const;
    QDBusMessage Properties(const QDBusMessage& message) const;

    SessionBus _bus;
    /// The bus's calls come on a thread of their own.
    mutable QMutex _lock;
    QDBusConnection _connection;
    bool _keyringMade;
    bool _locked = false;
    /// What the prompt on screen would unlock; empty when it would make the keyring.
    QList<QDBusObjectPath> _unlocking;
    int _prompts = 0;
    QString _promptOnScreen;
    int _writes = 0;
    int _calls = 0;
    int _lastItem = 0;
    QMap<QString, Item> _items;
};

} // namespace Vontarel::Testing
