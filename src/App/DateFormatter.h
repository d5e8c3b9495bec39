#pragma once

#include "App/ProjectState.h"
#include "Models/DateTime.h"

#include <QDateTime>
#include <QString>

/// Dates as the screens show them: in the time zone of the project being worked on, since a site's due dates and
/// stamps mean its own clock, not the device's. The month names and the AM/PM marks follow the user's locale.
namespace Vontarel::App {

class DateFormatter
{
public:
    explicit DateFormatter(const ProjectState& project);

    /// "Mar 4, 2021": due dates, completion dates, last activity. A date the server never set shows as nothing.
    QString ShortFormatedDateTime(Models::DateTime dateTime) const;
    /// "Mar 4, 2021 1:05:09 PM": edit stamps and entry dates.
    QString LongFormatedDateTime(Models::DateTime dateTime) const;

    /// A moment with its own offset or zone is shown as that same instant; an invalid one as nothing.
    QString ShortFormatedDateTime(const QDateTime& dateTime) const;
    QString LongFormatedDateTime(const QDateTime& dateTime) const;

private:
    QString Format(const QDateTime& dateTime, const QString& pattern) const;

    const ProjectState& _project;
};

} // namespace Vontarel::App
