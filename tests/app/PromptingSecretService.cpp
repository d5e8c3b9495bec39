/*
 * Plays the desktop's secret service on a bus of its own, with a keyring that may be missing or
 * locked until a test answers a prompt. Calls enter through handleMessage, which takes the lock
 * and lets Serve choose the reply by path and member. Creating or unlocking the keyring only hands
 * out a prompt's path; the client then shows the prompt, and Answer() changes the state and
 * signals completion. Tests and bus calls share the state, so the public methods take the lock
 * while Serve and its helpers rely on it being held.
 */
#include "PromptingSecretService.h"

#include "Core/Errors.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>

namespace {

/// A secret as the bus carries it: the session, its parameters, the value and its content type.
struct SecretValue
{
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

// The structure markers make the four fields one D-Bus value. Their order is the wire format and
// must match the reading operator below.
QDBusArgument& operator<<(QDBusArgument& argument, const SecretValue& secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SecretValue& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

} // namespace

// Has to stand outside any named namespace, and before the first use of the type in a variant.
Q_DECLARE_METATYPE(SecretValue)

namespace Vontarel::Testing {
namespace {

using Attributes = QMap<QString, QString>;

const QString Root = QStringLiteral("/org/freedesktop/secrets");
// Constants within one source file are initialised in order, so Root must stay above those built
// from it.
const QString Keyring = Root + "/collection/login";
const QString DefaultAlias = Root + "/aliases/default";
const QString Session = Root + "/session/plain";
const QString PromptPrefix = Root + "/prompt/";
const QString PromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");

// D-Bus tells object paths from plain strings by type, so a bare QString would give the reply the
// wrong signature.
QVariant Path(const QString& path)
{
    return QVariant::fromValue(QDBusObjectPath(path));
}

// The element type survives even for an empty list, which a reply must still carry as a list of
// paths.
QVariant Paths(const QStringList& paths)
{
    QList<QDBusObjectPath> list;
    for (const QString& path : paths)
        list.append(QDBusObjectPath(path));
    return QVariant::fromValue(list);
}

// The item may have more attributes than were asked for: one with a=1 and b=2 matches a=1, but not
// a=1 with c=3. An empty request matches every item.
bool Matches(const Attributes& item, const Attributes& wanted)
{
    for (auto it = wanted.begin(); it != wanted.end(); ++it)
        if (item.value(it.key()) != it.value())
            return false;
    return true;
}

} // namespace

// The connection's initialiser asks _bus for its address, so _bus must be constructed first and
// their order of declaration matters.
PromptingSecretService::PromptingSecretService(bool keyringMade)
    : _connection(QDBusConnection::connectToBus(_bus.Address(), QStringLiteral("prompting-secret-service")))
{
    _keyringMade = keyringMade;
    // QtDBus cannot pack or unpack these types until they are registered, so this comes before any
    // call can arrive.
    qDBusRegisterMetaType<SecretValue>();
    qDBusRegisterMetaType<QMap<QDBusObjectPath, SecretValue>>();
    qDBusRegisterMetaType<Attributes>();
    if (!_connection.isConnected())
        throw Error("The secret service cannot reach its bus: " + _connection.lastError().message());
    // The object is in place before the name is taken, so a client that finds the name also finds
    // the service. SubPath brings calls for items, prompts and the session here too.
    if (!_connection.registerVirtualObject(Root, this, QDBusConnection::SubPath)
        || !_connection.registerService(QStringLiteral("org.freedesktop.secrets")))
        throw Error("The secret service cannot take its name: " + _connection.lastError().message());
}

PromptingSecretService::~PromptingSecretService()
{
    // Ends the delivery of calls before the members they use are destroyed.
    _connection.unregisterObject(Root, QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(_connection.name());
}

int PromptingSecretService::Prompts() const
{
    const QMutexLocker locked(&_lock);
    return _prompts;
}

// Takes effect at once, without a prompt. Searches still work, but reading secrets, creating and
// deleting are refused until Unlock() or an accepted prompt.
void PromptingSecretService::Lock()
{
    const QMutexLocker locked(&_lock);
    _locked = true;
}

void PromptingSecretService::Unlock()
{
    const QMutexLocker locked(&_lock);
    _locked = false;
}

// Answers the prompt that the client has shown, and throws when there is none. Wait for Prompts()
// to rise first: the count and the prompt on screen are set together under the lock.
void PromptingSecretService::Answer(bool proceed)
{
    QString prompt;
    QVariant result;
    {
        const QMutexLocker locked(&_lock);
        prompt = std::exchange(_promptOnScreen, QString());
        if (prompt.isEmpty())
            throw Error("No prompt is on screen.");
        // Paths kept from an Unlock call mean that this prompt is about unlocking; otherwise it is
        // about making the keyring.
        if (!_unlocking.isEmpty()) {
            _locked = !proceed;
            // Accepting returns the unlocked paths and forgets them. Refusing returns an empty
            // list and leaves the keyring locked.
            result = QVariant::fromValue(proceed ? std::exchange(_unlocking, {}) : QList<QDBusObjectPath>());
        } else {
            _keyringMade = proceed;
            // The path "/" is the protocol's way of saying that there is no object.
            result = Path(proceed ? Keyring : QStringLiteral("/"));
        }
    }
    QDBusMessage completed = QDBusMessage::createSignal(prompt, PromptInterface, QStringLiteral("Completed"));
    // The first argument says whether the prompt was dismissed, hence the negation. The result
    // travels as a variant because its type differs between the two kinds of prompt.
    completed << !proceed << QVariant::fromValue(QDBusVariant(result));
    _connection.send(completed);
}

int PromptingSecretService::Calls() const
{
    const QMutexLocker locked(&_lock);
    return _calls;
}

int PromptingSecretService::Writes() const
{
    const QMutexLocker locked(&_lock);
    return _writes;
}

QList<Attributes> PromptingSecretService::Items() const
{
    const QMutexLocker locked(&_lock);
    QList<Attributes> items;
    for (const Item& item : _items)
        items.append(item.attributes);
    return items;
}

QString PromptingSecretService::introspect(const QString& /*path*/) const
{
    return {};
}

// Counts every call, refused ones and property reads included. The reply is built under the lock
// but sent after it is released.
bool PromptingSecretService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    QDBusMessage answer;
    {
        const QMutexLocker locked(&_lock);
        ++_calls;
        answer = Serve(message);
    }
    if (answer.type() == QDBusMessage::InvalidMessage)
        return false;
    connection.send(answer);
    return true;
}

QDBusMessage PromptingSecretService::Serve(const QDBusMessage& message)
{
    const QString path = message.path();
    const QString member = message.member();
    const QList<QVariant> arguments = message.arguments();
    // Comes before the checks on members, so properties can be read even while the keyring is
    // locked.
    if (message.interface() == "org.freedesktop.DBus.Properties")
        return Properties(message);
    if (path == Root && member == "OpenSession") {
        // The library asks for an encrypted session first, and takes a plain one when that is refused.
        if (arguments.value(0).toString() != "plain")
            return message.createErrorReply("org.freedesktop.DBus.Error.NotSupported", "Only plain sessions.");
        return message.createReply({QVariant::fromValue(QDBusVariant(QString())), Path(Session)});
    }
    if (path == Root && member == "CreateCollection") {
        // Marks the coming prompt as one for creation, in case an earlier unlock was left open.
        _unlocking.clear();
        // No collection yet, only a prompt. Its number is the one it will have once shown: with
        // _prompts at 0 the path ends in 1, and the client's Prompt call raises the count to 1.
        return message.createReply({Path("/"), Path(PromptPrefix + QString::number(_prompts + 1))});
    }
    if (path == Root && member == "ReadAlias")
        return message.createReply({Path(_keyringMade ? Keyring : QStringLiteral("/"))});
    // Stands above the check for a locked keyring because a search is allowed then and reports its
    // matches as locked.
    if (path == Root && member == "SearchItems")
        return SearchItems(message);
    // Must come before the handlers of these three members, which do not look at the lock state
    // themselves.
    if (_locked && (member == "GetSecrets" || member == "Delete" || member == "CreateItem"))
        return message.createErrorReply("org.freedesktop.Secret.Error.IsLocked", "The keyring is locked.");
    if (path == Root && member == "GetSecrets")
        return GetSecrets(message);
    if (path == Root && member == "Unlock") {
        const auto objects = qdbus_cast<QList<QDBusObjectPath>>(arguments.value(0));
        // With nothing locked, all objects count as unlocked and "/" says that no prompt is
        // needed.
        if (!_locked)
            return message.createReply({QVariant::fromValue(objects), Path("/")});
        // Remembered for Answer(), which returns these paths if the user agrees.
        _unlocking = objects;
        return message.createReply({Paths({}), Path(PromptPrefix + QString::number(_prompts + 1))});
    }
    // Only now is the prompt on screen and counted; handing out its path was not enough.
    if (path.startsWith(PromptPrefix) && member == "Prompt") {
        ++_prompts;
        _promptOnScreen = path;
        return message.createReply();
    }
    // Clients may address the keyring directly or through its default alias.
    if ((path == Keyring || path == DefaultAlias) && member == "CreateItem")
        return CreateItem(message);
    if (_items.contains(path) && member == "Delete") {
        _items.remove(path);
        return message.createReply({Path("/")});
    }
    if (path == Session && member == "Close")
        return message.createReply();
    // An error reply lets a client fail at once instead of waiting for its call to time out.
    return message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod", member + " is not served here.");
}

// Stores a secret under its attributes, or overwrites the one with exactly the same attributes
// when the caller asks for replacement. Without that wish a duplicate becomes an item of its own.
QDBusMessage PromptingSecretService::CreateItem(const QDBusMessage& message)
{
    // The client has to have the keyring created, and the prompt accepted, before it can store
    // anything.
    if (!_keyringMade)
        return message.createErrorReply("org.freedesktop.Secret.Error.NoSuchObject", "No keyring is made yet.");
    const auto properties = qdbus_cast<QVariantMap>(message.arguments().value(0));
    const auto secret = qdbus_cast<SecretValue>(message.arguments().value(1));
    const bool replace = message.arguments().value(2).toBool();
    Item item{qdbus_cast<Attributes>(properties.value("org.freedesktop.Secret.Item.Attributes")), secret.value,
              secret.contentType};
    QString path;
    for (auto it = _items.begin(); it != _items.end() && replace; ++it)
        if (it->attributes == item.attributes)
            path = it.key();
    // Nothing to replace, so the item gets the next number: with _lastItem at 1 its path ends in
    // /login/2. Deleting does not lower the counter, so paths are not reused.
    if (path.isEmpty())
        path = Keyring + "/" + QString::number(++_lastItem);
    _items.insert(path, item);
    // A replacement counts as a write just like a new item.
    ++_writes;
    return message.createReply({Path(path), Path("/")});
}

QDBusMessage PromptingSecretService::SearchItems(const QDBusMessage& message) const
{
    const auto wanted = qdbus_cast<Attributes>(message.arguments().value(0));
    QStringList found;
    for (auto it = _items.begin(); it != _items.end(); ++it)
        if (Matches(it->attributes, wanted))
            found.append(it.key());
    // The reply holds unlocked matches first and locked ones second. The keyring is locked as a
    // whole, so one of the lists is always empty: two matches while locked give none and two.
    return _locked ? message.createReply({Paths({}), Paths(found)}) : message.createReply({Paths(found), Paths({})});
}

QDBusMessage PromptingSecretService::GetSecrets(const QDBusMessage& message) const
{
    QMap<QDBusObjectPath, SecretValue> secrets;
    // Paths without an item are left out of the reply and cause no error.
    for (const QDBusObjectPath& path : qdbus_cast<QList<QDBusObjectPath>>(message.arguments().value(0)))
        if (const auto item = _items.find(path.path()); item != _items.end())
            secrets.insert(path, {QDBusObjectPath(Session), {}, item->value, item->contentType});
    return message.createReply({QVariant::fromValue(secrets)});
}

// Collects what the path offers, then answers with the whole map or a single entry. A path that is
// neither the root nor an item has no properties.
QDBusMessage PromptingSecretService::Properties(const QDBusMessage& message) const
{
    QVariantMap properties;
    const QString path = message.path();
    if (path == Root) {
        // Before the keyring is made, this is an empty list of paths.
        properties.insert("Collections", Paths(_keyringMade ? QStringList{Keyring} : QStringList()));
    } else if (const auto item = _items.find(path); item != _items.end()) {
        properties.insert("Attributes", QVariant::fromValue(item->attributes));
        properties.insert("Label", QString());
        properties.insert("Locked", false);
        properties.insert("Created", quint64(0));
        properties.insert("Modified", quint64(0));
    }
    if (message.member() == "GetAll")
        return message.createReply(QVariant(properties));
    // The first argument is the interface, which is not looked at; the second is the property's
    // name.
    const QString name = message.arguments().value(1).toString();
    if (!properties.contains(name))
        return message.createErrorReply("org.freedesktop.DBus.Error.UnknownProperty", name + " is not served here.");
    return message.createReply({QVariant::fromValue(QDBusVariant(properties.value(name)))});
}

} // namespace Vontarel::Testing
