// BoosterButtonAccess: the parts of a booster button in the hangar that show
// its price, its name and whether it is bought.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class BoosterButtonAccess : public engine::Component {
public:
    engine::Ref<engine::GameObject> priceObject;
    engine::Ref<engine::GameObject> check;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> LeyendaText;
};

}  // namespace game
