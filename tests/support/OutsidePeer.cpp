/*
 * Runs a node script as a child process, collects all it writes in one buffer and stops it on
 * destruction. Start and Output both drain the process into that buffer, so what Start read while
 * waiting still shows in Output.
 */
#include "support/OutsidePeer.h"

#include "Core/Errors.h"
#include "Core/Text.h"
#include "support/Await.h"

namespace Vontarel::Testing {

// Asks the process to end, and kills it when it has not done so within five seconds.
OutsidePeer::~OutsidePeer()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.terminate();
    if (!_process.waitForFinished(5000)) {
        _process.kill();
        _process.waitForFinished(5000);
    }
}

void OutsidePeer::Start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                        const QRegularExpression& ready)
{
    _process.setProcessEnvironment(environment);
    // Error text joins the same buffer, so the exception below can show why a start failed.
    _process.setProcessChannelMode(QProcess::MergedChannels);
    // Whatever the peer writes beside itself goes with the test.
    _process.setWorkingDirectory(_folder.path());
    _process.start("node", QStringList{QStringLiteral(VONTAREL_SOURCE_DIR "/") + program} + arguments);
    QRegularExpressionMatch match;
    const bool started = WaitUntil([&] {
        match = ready.match(QString::fromUtf8(_output += _process.readAll()));
        // An early exit ends the wait at once instead of using up its whole time.
        return match.hasMatch() || _process.state() == QProcess::NotRunning;
    });
    if (!started || !match.hasMatch())
        throw Error(Format("{0} did not start: {1}", program, QString::fromUtf8(_output)));
    Captured = match.captured(1);
}

QStringList OutsidePeer::Output()
{
    _output += _process.readAll();
    return QString::fromUtf8(_output).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace Vontarel::Testing
