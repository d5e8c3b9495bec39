/*
 * Builds the server's starting state in memory. Make creates a store, and a Builder writes people
 * and then projects into it, laying the given values over a blank record of the kind. SignIns
 * reads the finished store and lists its users in a fixed order.
 */
#include "Seed.h"

#include "Schema.h"

#include <QUuid>

#include <tuple>

namespace Vontarel::DevServer::Seed {

int Builder::Add(Kind kind, Values values)
{
    QJsonObject record = Blank(kind);
    // The values bypass Normalize, so names must have the schema's exact spelling and values its
    // types.
    for (const auto& [name, value] : values)
        record.insert(QLatin1String(name), value);
    return _store.Insert(kind, std::move(record));
}

void Builder::Set(Kind kind, int id, Values values)
{
    // Starts from a copy of the stored record, so members not named keep their values. The id must
    // exist.
    QJsonObject record = *_store.Find(kind, id);
    for (const auto& [name, value] : values)
        record.insert(QLatin1String(name), value);
    _store.Replace(kind, id, std::move(record));
}

void Builder::AddUser(Values values)
{
    QJsonObject record = Blank(Kind::User);
    for (const auto& [name, value] : values)
        record.insert(QLatin1String(name), value);
    _store.PutUser(std::move(record));
}

void Builder::AddBlob(const QString& container, const QString& name, QByteArray data, const QString& contentType)
{
    _store.Blobs()[container + "/" + name] = {std::move(data), contentType};
}

QString UserId(const QString& email)
{
    // Stable across runs, so that a generated state is the same every time.
    static const QUuid space("{6f1c2b8e-3d4a-4e5f-9a6b-7c8d9e0f1a2b}");
    // A version 5 UUID is computed from the namespace and the name alone, so the same email
    // spelling gives the same id.
    return QUuid::createUuidV5(space, email).toString(QUuid::WithoutBraces);
}

Store Make(const QString& set)
{
    Store store;
    Builder builder(store);
    AddPeople(builder);
    if (set == "demo" || set == "hard") {
        AddDemoProjects(builder);
        if (set == "hard")
            MakeTextsHard(builder);
    } else {
        // Any unknown set name ends here with size 100.
        AddGeneratedProject(builder, set == "large" ? 10000 : set == "medium" ? 1000 : 100);
    }
    return store;
}

QList<SignIn> SignIns(const Store& store)
{
    // The main account's people first, by role.
    QList<std::pair<int, SignIn>> signIns;
    const QStringList roles{"Account Admin", "User", "Guest", "Privileged Guest"};
    // The company weighs ten times the role's position, so a Guest of company 2 gets 22 and
    // follows everyone in company 1. An unlisted role has index -1 and sorts before its company's
    // other users.
    for (const auto& [id, user] : store.Users())
        signIns.append({user.Value["CompanyModelId"].toInt() * 10 + int(roles.indexOf(user.Value["Role"].toString())),
                        {user.Value["Role"].toString(), user.Value["UserName"].toString()}});
    std::sort(signIns.begin(), signIns.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.UserName) < std::tie(b.first, b.second.UserName);
    });
    QList<SignIn> sorted;
    for (const auto& [order, signIn] : signIns)
        sorted.append(signIn);
    return sorted;
}

} // namespace Vontarel::DevServer::Seed
