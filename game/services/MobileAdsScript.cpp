#include "game/services/MobileAdsScript.h"

#include "engine/core/Core.h"

namespace game {

void MobileAdsScript::OnCreated() {
    if (!Instance)
        Instance = this;
    else if (Instance.get() != this)
        engine::Destroy(gameObject());
    gameObject().MarkSurviveSceneLoad();
}

}  // namespace game
