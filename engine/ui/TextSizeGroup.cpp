/*
 * Join ties texts into a group they own jointly through shared_ptr, and SharedUnits works out the
 * smallest fitting size anew on each call.
 */
#include "engine/ui/TextSizeGroup.h"

#include <algorithm>
#include <memory>

#include "engine/ui/Text.h"

namespace engine {

void TextSizeGroup::Join(const std::vector<Text*>& texts) {
    auto group = std::make_shared<TextSizeGroup>();
    for (Text* text : texts) {
        if (!text) continue;
        group->members_.emplace_back(text);
        text->sizeGroup_ = group;
    }
}

std::optional<float> TextSizeGroup::SharedUnits() const {
    std::optional<float> smallest;
    for (const Ref<Text>& member : members_) {
        if (!member || !member->isActiveAndEnabled() || member->text.empty()) continue;
        // FittingUnits gives the text's own fit without the group's limit, so this cannot recurse.
        if (const std::optional<float> units = member->FittingUnits())
            smallest = smallest ? std::min(*smallest, *units) : *units;
    }
    return smallest;
}

}  // namespace engine
