/*
 * Stands between SQLite and its real file system so that chosen writes fail. Install registers a
 * copy of the default file system with its own Open; Open wraps each real file in a File whose
 * methods pass calls on, and Write alone decides on failures. The counter and flags are shared by
 * all wrapped files, so journal writes count too, and are atomic, so one thread can set them while
 * another writes. Install has to run before a database is opened, since a connection keeps the
 * file system it was opened with.
 */
#include "FaultyFiles.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <sqlite3.h>

namespace Vontarel::Testing::FaultyFiles {
namespace {

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
std::atomic<int> remaining{0};
std::atomic<bool> failed{false};
std::atomic<bool> full{false};

// Base must come first: SQLite sees only a sqlite3_file, and RealOf casts that pointer back to the
// whole struct.
struct File
{
    sqlite3_file Base;
    sqlite3_file* Real;
};

sqlite3_io_methods methods;

sqlite3_file* RealOf(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->Real;
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    // After FailWrite(3) two writes lower the counter to 1; the third finds 1, fails and leaves 0,
    // which is the disarmed state.
    if (remaining.load() > 0 && remaining.fetch_sub(1) == 1) {
        failed = true;
        return SQLITE_IOERR_WRITE;
    }
    if (full) {
        sqlite3_int64 size = 0;
        // With 4096 bytes in the file, a write of 4096 at offset 0 passes, and one at offset 4096
        // would end at 8192, so it is refused.
        if (RealOf(file)->pMethods->xFileSize(RealOf(file), &size) != SQLITE_OK || offset + amount > size)
            return SQLITE_FULL;
    }
    return RealOf(file)->pMethods->xWrite(RealOf(file), data, amount, offset);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* wrapper = reinterpret_cast<File*>(file);
    wrapper->Real = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
    std::memset(wrapper->Real, 0, real->szOsFile);
    const int code = real->xOpen(real, name, wrapper->Real, flags, outFlags);
    if (code != SQLITE_OK || !wrapper->Real->pMethods) {
        // With no methods set SQLite will not call xClose, so the real file's memory has to be
        // freed here.
        sqlite3_free(wrapper->Real);
        wrapper->Base.pMethods = nullptr;
        return code;
    }
    static std::once_flag once;
    std::call_once(once, [&] {
        methods = *wrapper->Real->pMethods;
        methods.xClose = [](sqlite3_file* f) {
            const int result = RealOf(f)->pMethods->xClose(RealOf(f));
            sqlite3_free(RealOf(f));
            return result;
        };
        methods.xRead = [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) {
            return RealOf(f)->pMethods->xRead(RealOf(f), d, n, o);
        };
        methods.xWrite = &Write;
        methods.xTruncate
            = [](sqlite3_file* f, sqlite3_int64 s) { return RealOf(f)->pMethods->xTruncate(RealOf(f), s); };
        methods.xSync = [](sqlite3_file* f, int s) { return RealOf(f)->pMethods->xSync(RealOf(f), s); };
        methods.xFileSize
            = [](sqlite3_file* f, sqlite3_int64* s) { return RealOf(f)->pMethods->xFileSize(RealOf(f), s); };
        methods.xLock = [](sqlite3_file* f, int l) { return RealOf(f)->pMethods->xLock(RealOf(f), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return RealOf(f)->pMethods->xUnlock(RealOf(f), l); };
        methods.xCheckReservedLock
            = [](sqlite3_file* f, int* r) { return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), r); };
        methods.xFileControl
            = [](sqlite3_file* f, int o, void* a) { return RealOf(f)->pMethods->xFileControl(RealOf(f), o, a); };
        methods.xSectorSize = [](sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); };
        methods.xDeviceCharacteristics
            = [](sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); };
        methods.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
            return RealOf(f)->pMethods->xShmMap(RealOf(f), p, s, e, m);
        };
        methods.xShmLock
            = [](sqlite3_file* f, int o, int n, int fl) { return RealOf(f)->pMethods->xShmLock(RealOf(f), o, n, fl); };
        methods.xShmBarrier = [](sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int d) { return RealOf(f)->pMethods->xShmUnmap(RealOf(f), d); };
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return RealOf(f)->pMethods->xFetch(RealOf(f), o, n, p);
        };
        methods.xUnfetch
            = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return RealOf(f)->pMethods->xUnfetch(RealOf(f), o, p); };
    });
    wrapper->Base.pMethods = &methods;
    return SQLITE_OK;
}

} // namespace

void Install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Looked up before the shim is registered as default; afterwards this would return the
        // shim, and Open would call itself.
        real = sqlite3_vfs_find(nullptr);
        shim = *real;
        shim.zName = "faulty";
        shim.szOsFile = sizeof(File);
        shim.xOpen = &Open;
        sqlite3_vfs_register(&shim, 1);
    });
}

void FailWrite(int nth)
{
    // Cleared before arming, so that a write failing right after is not forgotten.
    failed = false;
    remaining = nth;
}

void Disarm()
{
    remaining = 0;
}

bool Failed()
{
    return failed;
}

void SetFull(bool isFull)
{
    full = isFull;
}

} // namespace Vontarel::Testing::FaultyFiles
