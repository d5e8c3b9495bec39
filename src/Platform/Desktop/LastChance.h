#pragma once

#include <QString>

#include <cstdint>
#include <span>

/// The last-chance file. When the program dies of an exception that nobody caught or of a fatal signal, one entry
/// in "LastChance-MM-dd-yyyy-hh-mm.log" in the log folder tells support when and of what, beside the log itself.
/// Deaths of the same minute share a file and are appended, so that none hides another.
///
/// A signal may arrive with the heap or a lock in any state, so everything the handler needs is prepared when the
/// handlers are installed, and the entry is written with plain system calls, without allocating.
namespace Vontarel::Desktop::LastChance {

/// Installs the handlers for uncaught exceptions and fatal signals, writing to `logFolder`. Call it early in
/// `main`; a later call moves the file to another folder.
void Install(const QString& logFolder);

namespace Detail {

/// Writes "MM-dd-yyyy-hh-mm" for `localSeconds` (seconds since 1970 on the local clock) into `out`, which holds at
/// least 16 characters, and gives how many it wrote. The hour is on the twelve-hour clock, without AM or PM.
int FormatNameTime(std::int64_t localSeconds, std::span<char> out);

} // namespace Detail

} // namespace Vontarel::Desktop::LastChance
