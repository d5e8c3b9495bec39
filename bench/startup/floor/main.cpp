// The floor of the start-up benchmark: the least a Qt Quick program does to show a window with one button. Its
// QML is compiled ahead and linked in, as the app's is, and the window is as large as the app's.

#include "FirstFrame.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("buttonText"), QStringLiteral("Sign in")}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Vontarel/Bench/StartupFloor/Floor.qml")));
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 2;
    // The button is made with the window, so the first frame holds it.
    Vontarel::Bench::Startup::ReportFirstFrame(*window, [] { return true; });
    return QGuiApplication::exec();
}
