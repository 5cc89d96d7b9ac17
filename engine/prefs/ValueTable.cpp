/*
 * Words a stored value for log messages: its type by name and its content as text, with strings in
 * single quotes.
 */
#include "engine/prefs/ValueTable.h"

#include <fmt/format.h>

namespace engine {

const char* PrefKindName(const PrefValue& value) {
    // Indexed by the variant's active alternative, so the order must match PrefValue's.
    static const char* const names[] = {"an integer", "a float", "a string"};
    return names[value.index()];
}

std::string PrefValueText(const PrefValue& value) {
    return std::visit(
        [](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return "'" + v + "'";
            else
                return fmt::format("{}", v);
        },
        value);
}

}  // namespace engine
