#include "engine/platform/OpenURL.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

namespace {

constexpr std::size_t kMaxLength = 2048;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}

// What follows the scheme, or nothing when the scheme is not one we open.
std::string_view AfterScheme(std::string_view url, bool& needsHost) {
    static constexpr std::array<std::pair<std::string_view, bool>, 3> kSchemes{
        {{"https://", true}, {"http://", true}, {"market://", false}}};
    for (const auto& [scheme, host] : kSchemes) {
        if (StartsWithNoCase(url, scheme)) {
            needsHost = host;
            return url.substr(scheme.size());
        }
    }
    return {};
}

// The address as it may go into the log: control characters and the like shown
// as '?', and not too long.
std::string ForLog(std::string_view url) {
    std::string out(url.substr(0, 200));
    for (char& c : out)
        if (c < 0x20 || c > 0x7e) c = '?';
    return out;
}

}  // namespace

bool IsOpenableURL(std::string_view url) {
    if (url.empty() || url.size() > kMaxLength) return false;
    if (!std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; })) return false;
    bool needsHost = false;
    const std::string_view rest = AfterScheme(url, needsHost);
    if (rest.empty()) return false;
    // A web address names its host right after the scheme.
    return !needsHost || std::isalnum(static_cast<unsigned char>(rest.front())) || rest.front() == '[';
}

bool OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        log::Warn("platform: refused to open '{}': only http, https and market addresses are opened", ForLog(url));
        return false;
    }
    UrlOpener* system = UrlOpener::Bound();
    if (!system) {
        log::Warn("platform: '{}' not opened: nothing here opens addresses", url);
        return false;
    }
    if (!system->Open(url)) return false;
    log::Info("platform: opened '{}'", url);
    return true;
}

}  // namespace engine
