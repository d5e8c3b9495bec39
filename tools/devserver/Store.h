#pragma once

#include "Schema.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <functional>
#include <map>
#include <optional>

/// Everything the server knows, in memory: the records of every kind by id, the sign-in tokens, the blobs and
/// the uploaded logs. It takes no lock; the server holds one around every use. Each change raises `Version`, by
/// which the project answers that are built from it know when to be built again.
namespace Vontarel::DevServer {

/// A stored record and its compact JSON, made once and kept until the record changes.
struct Entry
{
    QJsonObject Value;
    mutable QByteArray Text;

    const QByteArray& Json() const;
};

/// The records of one kind. Ids count from 1 in each kind, as a database's keys do.
struct Table
{
    std::map<int, Entry> Rows;
    int NextId = 1;

    const QJsonObject* Find(int id) const;
};

struct Token
{
    QString UserId;
    qint64 Expires = 0; // seconds since 1970
};

struct Blob
{
    QByteArray Data;
    QString ContentType;
};

class Store
{
public:
    Table& Records(Kind kind) { return _tables[int(kind)]; }
    const Table& Records(Kind kind) const { return _tables[int(kind)]; }
    const QJsonObject* Find(Kind kind, int id) const { return Records(kind).Find(id); }
    /// Stores a new record under the next id of its kind, which it returns.
    int Insert(Kind kind, QJsonObject record);
    void Replace(Kind kind, int id, QJsonObject record);

    const QJsonObject* FindUser(const QString& id) const;
    const QJsonObject* FindUserByName(const QString& userName) const;
    const std::map<QString, Entry>& Users() const { return _users; }
    void PutUser(QJsonObject user);

    /// The project a record belongs to, found through its parent ids; 0 for none.
    int ProjectOf(Kind kind, const QJsonObject& record) const;
    /// The account of a company; 0 when the company is unknown.
    int AccountOfCompany(int companyId) const;
    int AccountOfUser(const QJsonObject& user) const { return AccountOfCompany(user["CompanyModelId"].toInt()); }

    std::map<QString, Token>& Tokens() { return _tokens; }
    const std::map<QString, Token>& Tokens() const { return _tokens; }
    /// Blobs by container and name, joined with "/".
    std::map<QString, Blob>& Blobs() { return _blobs; }
    const std::map<QString, Blob>& Blobs() const { return _blobs; }
    QJsonArray& Logs() { return _logs; }
    const QJsonArray& Logs() const { return _logs; }

    quint64 Version() const { return _version; }
    void Touch() { ++_version; }

    /// The whole state as the state file holds it. Blob contents are written by the caller.
    QByteArray Serialize() const;
    /// Reads what Serialize wrote; `blob` gives each blob's content by its container and name.
    static std::optional<Store> Deserialize(const QByteArray& json,
                                            const std::function<QByteArray(const QString&)>& blob);

private:
    std::array<Table, int(Kind::User)> _tables;
    std::map<QString, Entry> _users;
    std::map<QString, Token> _tokens;
    std::map<QString, Blob> _blobs;
    QJsonArray _logs;
    quint64 _version = 0;
};

} // namespace Vontarel::DevServer
