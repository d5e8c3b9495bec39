// The `main` of tests that show windows. It starts an X display of its own and fails the running test on every
// warning that Qt or QML prints: a binding that breaks or a type that does not load is a fault, even when the
// test's own checks pass.

#include "support/ui/WindowProcess.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTemporaryDir>

namespace {

/// What Qt says of the machine or of itself rather than of the app: a test machine has no sound server, and on a
/// busy machine the render loop can stop its animation driver twice as a window goes.
bool IsNotAboutTheApp(const QString& message)
{
    return message.startsWith(QLatin1String("PulseAudioService: pa_context_connect() failed"))
           || message == QLatin1String("QUnifiedTimer::stopAnimationDriver: driver is not running");
}

void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || IsNotAboutTheApp(message))
        return;
    const QString where = context.category ? QString::fromLatin1(context.category) : QString();
    ADD_FAILURE() << "Qt " << (type == QtWarningMsg ? "warning" : "error") << " (" << where.toStdString()
                  << "): " << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const Vontarel::Testing::WindowProcess windows;
    const QGuiApplication application(argc, argv);
    // A test taps faster than any hand: two taps on one spot would pass for a double tap, which eats the release.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    qInstallMessageHandler(FailOnWarning);
    const int failed = RUN_ALL_TESTS();
    // Once every test has run there is none left to fail: what Qt says while the process ends, some of it from the
    // exiting threads of the media back end, goes to standard error, where a failure at that point would crash.
    qInstallMessageHandler(nullptr);
    return failed;
}
