/*
 * Hands the address to SDL_OpenURL, which returns 0 on success, and logs SDL's error text
 * otherwise.
 */
#include "engine/platform/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log::Warn("platform: '{}' could not be opened: {}", url, SDL_GetError());
    return false;
}

}  // namespace engine
