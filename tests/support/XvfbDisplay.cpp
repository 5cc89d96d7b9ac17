#include "support/XvfbDisplay.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

extern char** environ;

namespace testing_support {

bool XvfbDisplay::Start(std::string& why) {
    int fds[2];
    if (pipe(fds) != 0) {
        why = "no pipe for Xvfb";
        return false;
    }
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "Xvfb", nullptr, nullptr, argv.data(), environ);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        why = "Xvfb is not installed (scripts/install-deps brings it)";
        return false;
    }
    pid_ = pid;
    // Xvfb writes its display number once it is ready for clients.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        why = "Xvfb did not start within 10 s";
        return false;
    }
    if (const char* d = std::getenv("DISPLAY")) {
        hadDisplay_ = true;
        previousDisplay_ = d;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    // With one software-rasteriser thread a core (fifteen here), LeakSanitizer's
    // check at exit met a stale thread-local block of theirs and crashed the
    // tracer (under ctest only, every time); two threads draw these small frames
    // as well.
    setenv("LP_NUM_THREADS", "2", 0);
    return true;
}

bool XvfbDisplay::ForThisRun(std::string& why) {
    static XvfbDisplay display;
    static std::string reason;
    static const bool started = [] {
        if (!display.Start(reason)) return false;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        reason = std::string("SDL video does not start: ") + SDL_GetError();
        return false;
    }();
    why = reason;
    return started;
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (hadDisplay_)
        setenv("DISPLAY", previousDisplay_.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

}  // namespace testing_support

// The system's display and message-bus libraries keep a few allocations for
// the life of the process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libxcb.so\nleak:libGLX_mesa.so\nleak:libGL.so\nleak:libEGL\n"
           "leak:dri.so\nleak:libLLVM\nleak:libSDL2\nleak:libfontconfig\n";
}
