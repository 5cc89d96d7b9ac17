// Writing a label of a menu screen that may not have been built.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace game
