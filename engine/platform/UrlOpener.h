// UrlOpener: what hands an address, already checked by OpenURL, to the system.
// The desktop program gives it to the browser or store app (SdlUrlOpener);
// headless runs and tests keep it instead (NullUrlOpener), so that no test ever
// opens a page on a developer's machine.
#pragma once

#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the system took the address.
    virtual bool Open(const std::string& url) = 0;

    // What OpenURL reaches: the running game's opener, or none.
    static void Bind(UrlOpener* opener);
    static UrlOpener* Bound();
};

}  // namespace engine
