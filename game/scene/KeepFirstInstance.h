// The rule of the app-wide singletons: the first copy registers and survives
// every scene load; a second copy, which a reload of the first scene brings,
// removes its own object.
#pragma once

#include "engine/core/Core.h"

namespace game {

template <class T>
void KeepFirstInstance(engine::Ref<T>& instance, T& self) {
    if (!instance)
        instance = &self;
    else if (instance.get() != &self)
        engine::Destroy(self.gameObject());
    self.gameObject().MarkSurviveSceneLoad();
}

}  // namespace game
