/*
 * Holds the server's data in ordered maps and converts it to and from the state file's JSON.
 * Insert, Replace and PutUser swap in a whole new Entry, which drops the cached text, and raise
 * the version that the service compares to decide on a save. The Find methods return pointers into
 * the maps, so callers must hold the service's lock while they use them.
 */
#include "Store.h"

#include <QJsonDocument>

namespace Vontarel::DevServer {

// Fills the cache on first use even though the method is const, so reading needs the lock as well.
// Code that edits Value in place must also clear Text, or the old JSON is served and saved.
const QByteArray& Entry::Json() const
{
    if (Text.isEmpty())
        Text = QJsonDocument(Value).toJson(QJsonDocument::Compact);
    return Text;
}

// The pointer refers to the row itself: it survives inserts of other rows, but not the removal of
// this one.
const QJsonObject* Table::Find(int id) const
{
    const auto found = Rows.find(id);
    return found == Rows.end() ? nullptr : &found->second.Value;
}

// Overwrites any "Id" the record brought along. NextId only counts up here, so the id of a removed
// row is not given out again.
int Store::Insert(Kind kind, QJsonObject record)
{
    Table& table = Records(kind);
    const int id = table.NextId++;
    record["Id"] = id;
    table.Rows[id] = Entry{std::move(record), {}};
    Touch();
    return id;
}

// The id should be one that Insert gave: an unknown id creates a row, but NextId does not move
// past it.
void Store::Replace(Kind kind, int id, QJsonObject record)
{
    record["Id"] = id;
    Records(kind).Rows[id] = Entry{std::move(record), {}};
    Touch();
}

const QJsonObject* Store::FindUser(const QString& id) const
{
    const auto found = _users.find(id);
    return found == _users.end() ? nullptr : &found->second.Value;
}

// Scans all users in order of their ids and returns the first match, ignoring case.
const QJsonObject* Store::FindUserByName(const QString& userName) const
{
    for (const auto& [id, entry] : _users)
        if (entry.Value["UserName"].toString().compare(userName, Qt::CaseInsensitive) == 0)
            return &entry.Value;
    return nullptr;
}

void Store::PutUser(QJsonObject user)
{
    // The id is copied out first, because the next line moves the record away. An existing user
    // with this id is replaced.
    const QString id = user["Id"].toString();
    _users[id] = Entry{std::move(user), {}};
    Touch();
}

// Climbs recursively from parent to parent until a record names its project: a TableCell goes
// through TableRow, Table and Task. The parent links must not form a cycle, since nothing else
// ends the climb.
int Store::ProjectOf(Kind kind, const QJsonObject& record) const
{
    // The most specific parent first: a record's own chain decides, whatever its other ids say.
    const auto through = [&](Kind parent, const char* member) -> std::optional<int> {
        // Two kinds of "not found" differ here. An id of 0 or a missing member gives nullopt, and
        // the next candidate is tried. An id whose record does not exist gives 0, which counts as
        // an answer and ends the search.
        const int id = record[member].toInt();
        if (id == 0)
            return std::nullopt;
        const QJsonObject* found = Find(parent, id);
        return found ? ProjectOf(parent, *found) : 0;
    };
    const auto first = [](std::initializer_list<std::optional<int>> candidates) {
        for (const auto& candidate : candidates)
            if (candidate)
                return *candidate;
        return 0;
    };
    switch (kind) {
    case Kind::Project:
        return record["Id"].toInt();
    case Kind::SystemGroup:
        return record["ProjectId"].toInt();
    case Kind::System:
        return first({through(Kind::SystemGroup, "SystemGroupModelId")});
    case Kind::SubSystem:
        return first({through(Kind::System, "SystemModelId")});
    case Kind::SystemProperty:
        return first({through(Kind::System, "SystemId")});
    case Kind::Table:
        return first({through(Kind::Task, "TaskModelId")});
    case Kind::TableRow:
        return first({through(Kind::Table, "TableModelId")});
    case Kind::TableCell:
        return first({through(Kind::TableRow, "TableRowModelId")});
    case Kind::Task:
    case Kind::Issue:
    case Kind::Note:
    case Kind::File:
        // The order is the rule. A file with NoteId 7 and TaskId 3 belongs to the project of note
        // 7; if note 7 does not exist the result is 0, and task 3 does not decide. The record's
        // own ProjectId counts only when no parent id is set.
        return first({through(Kind::Note, "NoteId"), through(Kind::Issue, "IssueId"), through(Kind::Task, "TaskId"),
                      through(Kind::SubSystem, "SubSystemId"), through(Kind::System, "SystemId"),
                      record["ProjectId"].toInt() ? std::optional(record["ProjectId"].toInt()) : std::nullopt});
    default:
        return 0;
    }
}

int Store::AccountOfCompany(int companyId) const
{
    const QJsonObject* company = Find(Kind::Company, companyId);
    return company ? (*company)["CompanyAccountModelId"].toInt() : 0;
}

QByteArray Store::Serialize() const
{
    // Built from the records' kept texts, so that saving a large state after each change stays cheap.
    QByteArray json = "{\"Format\":1,\"Tables\":{";
    // Writes the rows as an array, without their map keys, since each record carries its own "Id".
    // std::exchange gives true just once, so the comma is left out before the first row only.
    const auto entries = [&json](const auto& rows) {
        json += '[';
        bool first = true;
        for (const auto& [key, entry] : rows) {
            if (!std::exchange(first, false))
                json += ',';
            json += entry.Json();
        }
        json += ']';
    };
    // Kind::User is the size of _tables, so only kinds below it have a table. Users have text ids
    // and are written from their own map.
    for (int kind = 0; kind < int(Kind::User); ++kind) {
        if (kind)
            json += ',';
        json += '"' + TableName(Kind(kind)).toUtf8() + "\":{\"NextId\":" + QByteArray::number(_tables[kind].NextId)
                + ",\"Rows\":";
        entries(_tables[kind].Rows);
        json += '}';
    }
    json += "},\"Users\":";
    entries(_users);
    QJsonArray tokens;
    for (const auto& [token, grant] : _tokens)
        tokens.append(QJsonObject{{"AccessToken", token}, {"UserId", grant.UserId}, {"Expires", grant.Expires}});
    QJsonArray blobs;
    // Only the description of a blob goes into the JSON; its bytes would make every save as large
    // as all uploads together.
    for (const auto& [name, blob] : _blobs)
        blobs.append(QJsonObject{{"Name", name}, {"Size", blob.Data.size()}, {"ContentType", blob.ContentType}});
    json += ",\"Tokens\":" + QJsonDocument(tokens).toJson(QJsonDocument::Compact);
    json += ",\"Blobs\":" + QJsonDocument(blobs).toJson(QJsonDocument::Compact);
    json += ",\"Logs\":" + QJsonDocument(_logs).toJson(QJsonDocument::Compact) + '}';
    return json;
}

std::optional<Store> Store::Deserialize(const QByteArray& json, const std::function<QByteArray(const QString&)>& blob)
{
    // Text that is not valid JSON gives an empty object, whose Format reads as 0, so damaged and
    // foreign files are both refused here.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    if (root["Format"].toInt() != 1)
        return std::nullopt;
    Store store;
    const QJsonObject tables = root["Tables"].toObject();
    for (int kind = 0; kind < int(Kind::User); ++kind) {
        const QJsonObject table = tables[TableName(Kind(kind))].toObject();
        Table& target = store._tables[kind];
        // A kind that the file does not name starts empty, with ids from 1.
        target.NextId = table["NextId"].toInt(1);
        for (const QJsonValue row : table["Rows"].toArray())
            target.Rows[row["Id"].toInt()] = Entry{row.toObject(), {}};
    }
    for (const QJsonValue user : root["Users"].toArray())
        store._users[user["Id"].toString()] = Entry{user.toObject(), {}};
    for (const QJsonValue token : root["Tokens"].toArray())
        store._tokens[token["AccessToken"].toString()]
            = {token["UserId"].toString(), qint64(token["Expires"].toDouble())};
    // The contents come through the callback, which keeps this class free of file access. The
    // loaded store's version starts at 0, as it is not part of the file.
    for (const QJsonValue item : root["Blobs"].toArray()) {
        const QString name = item["Name"].toString();
        store._blobs[name] = {blob(name), item["ContentType"].toString()};
    }
    store._logs = root["Logs"].toArray();
    return store;
}

} // namespace Vontarel::DevServer
