#pragma once

#include <QString>

namespace Vontarel::Testing {

/// The language that the desktop gives this process, through LC_ALL or else LANG as a session sets them
/// ("de_DE.UTF-8" gives "de_DE"), read from that name rather than from Qt's own idea of the user's language.
/// Throws when Qt's default locale is another language, so that a test meant for German cannot pass in English.
QString DesktopLanguage();

/// The decimal mark of that language.
QString DesktopDecimalMark();

} // namespace Vontarel::Testing
