#pragma once

#include <QTemporaryDir>

namespace Vontarel::Testing {

/// Sends the log to a temporary folder, and reads it back.
class TestLog
{
public:
    TestLog();

    QString Text() const;
    bool Contains(const QString& text) const { return Text().contains(text); }

private:
    QTemporaryDir _folder;
};

/// The file's bytes; none when it cannot be read.
QByteArray ReadFile(const QString& path);

/// Writes the file, making its folder when needed.
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace Vontarel::Testing
