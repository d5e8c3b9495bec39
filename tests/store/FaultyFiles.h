#pragma once

/// Makes SQLite's writes fail on demand, as a full or failing disk would: a file system shim, installed as SQLite's
/// default, that passes everything to the real one until the write chosen to fail.
namespace Vontarel::Testing::FaultyFiles {

/// Installs the shim, once per process; it fails nothing until armed.
void Install();
/// The `nth` write to a database file from now on fails, and only that one.
void FailWrite(int nth);
void Disarm();
/// Whether the armed write was reached and failed.
bool Failed();
/// While full, as a full disk: every write that would make a database file longer fails as full, and a write into
/// what a file holds already goes through. Files, once longer, stay so, as on a disk.
void SetFull(bool full);

} // namespace Vontarel::Testing::FaultyFiles
