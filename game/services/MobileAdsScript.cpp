#include "game/services/MobileAdsScript.h"

#include "game/scene/KeepFirstInstance.h"

namespace game {

void MobileAdsScript::OnCreated() { KeepFirstInstance(Instance, *this); }

}  // namespace game
