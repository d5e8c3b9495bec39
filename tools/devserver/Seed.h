#pragma once

#include "Store.h"

#include <QJsonValue>

#include <initializer_list>
#include <utility>

/// The state a server starts with when its state folder holds none: the demo projects, the demo with hard texts,
/// or one generated project of the small, medium or large size. Every set has the same company accounts and sign-ins.
namespace Vontarel::DevServer::Seed {

using Values = std::initializer_list<std::pair<const char*, QJsonValue>>;

/// Fills a store record by record; each record starts from its kind's defaults.
class Builder
{
public:
    explicit Builder(Store& store)
        : _store(store)
    {
    }

    int Add(Kind kind, Values values);
    /// Sets members of a record added before.
    void Set(Kind kind, int id, Values values);
    void AddUser(Values values);
    void AddBlob(const QString& container, const QString& name, QByteArray data, const QString& contentType);
    Store& State() { return _store; }

private:
    Store& _store;
};

/// The sign-ins, by role, all with the server's one password.
struct SignIn
{
    QString Role;
    QString UserName;
};

Store Make(const QString& set);
QList<SignIn> SignIns(const Store& store);

// The parts of Make, each in a file of its own.
void AddPeople(Builder& builder);
void AddDemoProjects(Builder& builder);
/// Makes the demo's texts long, empty and non-Latin, where a layout might fail them.
void MakeTextsHard(Builder& builder);
void AddGeneratedProject(Builder& builder, int tenThousandths);

/// The user id of one of the people, by e-mail.
QString UserId(const QString& email);

} // namespace Vontarel::DevServer::Seed
