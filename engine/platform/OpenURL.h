// Opening an address in the system's browser (or store app). Only web
// addresses (http, https) and store links (market) are opened, handed to the
// running game's UrlOpener as one argument and never through a shell; anything
// else is refused and logged.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// True when the address was handed to the system.
bool OpenURL(const std::string& url);

// Whether OpenURL would hand `url` on: an http, https or market scheme, a
// host for http(s), printable ASCII only (no blanks), at most 2048 characters.
bool IsOpenableURL(std::string_view url);

}  // namespace engine
