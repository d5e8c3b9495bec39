/*
 * Makes a short-lived key and self-signed certificate with the openssl tool, then listens with
 * them on a loopback port and counts handshakes begun and connections completed. The constructor's
 * order matters: the files must be written before the configuration reads them, and the signals
 * are connected before the server listens, so that no handshake goes uncounted.
 */
#include "support/TlsPeer.h"

#include "Core/Errors.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>

namespace Vontarel::Testing {
namespace {

QByteArray ReadWhole(const QString& path)
{
    // Throws where ReadFile would give an empty array, so an unreadable key stops the test here.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("The TLS peer cannot read " + path + ": " + file.errorString());
    return file.readAll();
}

} // namespace

TlsPeer::TlsPeer()
{
    const QString key = _folder.filePath("key.pem");
    const QString certificate = _folder.filePath("certificate.pem");
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-keyout", key, "-out", certificate, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1"});
    if (!openssl.waitForFinished(30'000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        throw Error("The TLS peer cannot make its certificate.");

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(QSslKey(ReadWhole(key), QSsl::Ec));
    configuration.setLocalCertificate(QSslCertificate(ReadWhole(certificate)));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    _server.setSslConfiguration(configuration);
    QObject::connect(&_server, &QSslServer::startedEncryptionHandshake, &_server, [this] { ++_handshakes; });
    QObject::connect(&_server, &QSslServer::pendingConnectionAvailable, &_server, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = _server.nextPendingConnection()) {
            ++_accepted;
            socket->deleteLater();
        }
    });
    // Port 0 lets the system pick a free port, which Url() reads back.
    if (!_server.listen(QHostAddress::LocalHost, 0))
        throw Error("The TLS peer cannot listen: " + _server.errorString());
}

QUrl TlsPeer::Url() const
{
    return QUrl(QString("https://127.0.0.1:%1/").arg(_server.serverPort()));
}

} // namespace Vontarel::Testing
