#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace Vontarel::Testing {

/// A server of another make that a test runs against, in a process of its own on a loopback port that it binds
/// itself and reports, stopped with the test. Node and the project's npm packages run it.
class OutsidePeer
{
public:
    OutsidePeer(const OutsidePeer&) = delete;
    OutsidePeer& operator=(const OutsidePeer&) = delete;

protected:
    OutsidePeer() = default;
    ~OutsidePeer();

    /// Starts `program` (a path below the project's folder) and waits until its output matches `ready`, whose
    /// first group, when it has one, is kept as `Captured`.
    void Start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               const QRegularExpression& ready);

    /// What the process wrote since it started, line by line.
    QStringList Output();

    QString Captured;

private:
    QTemporaryDir _folder;
    QProcess _process;
    QByteArray _output;
};

} // namespace Vontarel::Testing
