// The tweens the game starts. Each begins at once (in this frame's tween pass)
// from the target's present value and runs on game time. Out-quad (kDefaultEase)
// unless another ease is given; `snap` rounds every value to whole units.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tintable;
class Transform;

Tween MoveLocalX(Transform& target, float to, float duration, Ease ease = kDefaultEase, bool snap = false);
Tween MoveLocalY(Transform& target, float to, float duration, Ease ease = kDefaultEase, bool snap = false);
// The target must be a component (an image, a sprite, a text).
Tween FadeAlpha(Tintable& target, float to, float duration, Ease ease = kDefaultEase);

}  // namespace engine
