// The words a screen shows, by their key in the language files: the player's
// language through Localization, or the built-in English texts where no
// Localization runs (a scene built on its own, in a test).
#pragma once

#include <string>

namespace content {

std::string Tr(const std::string& key);
// In language `id` (0 English, 1 Spanish) whatever the player's is.
std::string Tr(const std::string& key, int id);

}  // namespace content
