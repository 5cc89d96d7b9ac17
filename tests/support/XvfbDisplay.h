// XvfbDisplay: a private X server for the tests that open a real window. It
// starts Xvfb on a free display, points DISPLAY at it, and stops it when done.
#pragma once

#include <string>

namespace testing_support {

class XvfbDisplay {
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // False, with the reason in `why`, when no server could be started.
    bool Start(std::string& why);

    // One server for the whole test run, with SDL's video started on it and
    // kept to the end (so that the leak checker can tell the X libraries'
    // leftovers from ours). False, with the reason, where none can start.
    static bool ForThisRun(std::string& why);

private:
    int pid_ = -1;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

}  // namespace testing_support
