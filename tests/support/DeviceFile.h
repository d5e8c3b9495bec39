#pragma once

#include <QString>

/// The device's database file as a failing disk treats it, one refusal at a time, set from outside the app as the
/// disk's own failure would come. Each takes the folder that holds the file; false heals what true broke.
namespace Vontarel::Testing::DeviceFile {

/// Runs `sql` on the file; a failure fails the test.
void Execute(const QString& folder, const QString& sql);

/// No row of `table` can be changed: every update of one aborts its transaction.
void RefuseChanges(const QString& folder, const QString& table, bool refusing);

/// The first column of the first row that `sql` reads from the file, as SQLite writes it as text: "2.5" for a
/// real; "NULL" for a null, "no row" when nothing matches.
QString Value(const QString& folder, const QString& sql);

/// The end of a write cannot be stored: the line that says a write is on the wire cannot be removed.
void FailToEndWrites(const QString& folder, bool failing);
/// The statements of FailToEndWrites, for a test that runs them on the app's own connection.
QString EndsFailing(bool failing);

/// No count of waiting changes can be read, nor written: a view whose count overflows stands in the projects
/// table's place. The rest of the project's row still reads.
void FailToReadCounts(const QString& folder, bool failing);

/// Only the sum of the stored projects' counts cannot be read, as a read that fails after a write went through: two
/// more project rows whose counts overflow any sum. A write's own count, of the first row, still reads.
void FailToAddUpCounts(const QString& folder, bool failing);
/// The statements of FailToAddUpCounts, for a test that runs them on the app's own connection.
QString SumsFailing(bool failing);

} // namespace Vontarel::Testing::DeviceFile
