// SdlUrlOpener: the system's browser or store app, through SDL.
#pragma once

#include "engine/platform/UrlOpener.h"

namespace engine {

class SdlUrlOpener : public UrlOpener {
public:
    // False, with SDL's reason in the log, when the system refused it.
    bool Open(const std::string& url) override;
};

}  // namespace engine
