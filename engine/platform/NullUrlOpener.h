// NullUrlOpener: no system to open pages in. It keeps every address it is
// given, for tests to read, and answers as `opens` says: that the page opened,
// or that the system refused it.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

class NullUrlOpener : public UrlOpener {
public:
    bool opens = true;

    bool Open(const std::string& url) override {
        opened_.push_back(url);
        return opens;
    }
    // Every address handed on, the refused ones too, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine
