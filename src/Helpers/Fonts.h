#pragma once

// The app's three embedded fonts: the text face in regular and bold, and the icon font. They are built into the
// program, so every machine shows the same letters and icons whatever it has installed.

#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace Vontarel::Helpers {

class Fonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString text READ TextFamily CONSTANT)
    Q_PROPERTY(QString icons READ IconFamily CONSTANT)

public:
    using QObject::QObject;

    /// Registers the embedded fonts and makes the text face the application's default. Needs the QGuiApplication;
    /// calling it again does nothing. Throws when a font cannot be loaded.
    static void Load();

    static QString TextFamily();
    static QString IconFamily();
};

} // namespace Vontarel::Helpers
