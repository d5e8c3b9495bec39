#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

/// The bodies that are not JSON: the sign-in form and the multipart form of the log upload.
namespace Vontarel::Client::HttpBodies {

inline constexpr char FormContentType[] = "application/x-www-form-urlencoded";

/// "name=value&..." in the order given. Every character outside the unreserved set is escaped and a blank
/// becomes "+", so that no password can end early at a "&" or turn a "+" into a blank.
QByteArray Form(const QList<std::pair<QString, QString>>& pairs);

/// A multipart/form-data body.
class Multipart
{
public:
    Multipart();

    void AddText(const QString& name, const QString& text);
    /// A file part with no content type of its own.
    void AddFile(const QString& name, const QString& fileName, const QByteArray& bytes);

    QByteArray ContentType() const;
    /// The parts in the order added, closed.
    QByteArray Body() const;

private:
    void Begin(const QString& name, const QString* fileName);

    QByteArray _boundary;
    QByteArray _body;
};

} // namespace Vontarel::Client::HttpBodies
