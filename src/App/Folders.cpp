#include "App/Folders.h"

#include <QStandardPaths>

namespace Vontarel::App::Folders {
namespace {

const QString Own = QStringLiteral("/vontarel-mirel");

} // namespace

QString Config()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + Own;
}

QString Data()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + Own;
}

} // namespace Vontarel::App::Folders
