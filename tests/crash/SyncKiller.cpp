// Preloaded into the game by the kill -9 harness: the process kills itself with
// SIGKILL right after its Nth disk sync (NV_KILL_AT_SYNC=N), the moment a save
// has just reached the disk and the game has not yet said so.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<long> syncs{0};

void AfterSync() {
    static const long target = [] {
        const char* n = std::getenv("NV_KILL_AT_SYNC");
        return n ? std::atol(n) : 0L;
    }();
    if (++syncs == target) raise(SIGKILL);
}

template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto real = Real<int (*)(int)>("fsync");
    const int rc = real(fd);
    AfterSync();
    return rc;
}

extern "C" int fdatasync(int fd) {
    static const auto real = Real<int (*)(int)>("fdatasync");
    const int rc = real(fd);
    AfterSync();
    return rc;
}
