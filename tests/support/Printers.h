/*
 * Overloads PrintTo, which GoogleTest finds by argument lookup, so each must stand in the
 * namespace of its type: the global one for these Qt types. A test file that prints them has to
 * include this header before its assertions.
 */
#pragma once

// Makes GoogleTest show Qt's values as text rather than as bytes.

#include <QByteArray>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QString>

#include <ostream>

// A null string prints as (absent) and an empty one as "", so a mismatch between the two can be
// seen.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << (text.isNull() ? "(absent)" : '"' + text.toStdString() + '"');
}

// Shows at most the first 200 bytes but the full size: 5000 bytes end in "(5000 bytes)".
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << QDebug::toString(bytes.left(200)).toStdString() << " (" << bytes.size() << " bytes)";
}

inline void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QJsonObject& object, std::ostream* out)
{
    // Wrapping the object picks the QJsonValue overload above.
    PrintTo(QJsonValue(object), out);
}

inline void PrintTo(const QJsonArray& array, std::ostream* out)
{
    PrintTo(QJsonValue(array), out);
}

inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << QDebug::toString(point).toStdString();
}

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << QDebug::toString(size).toStdString();
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << QDebug::toString(rect).toStdString();
}
