// Sequence: tweens played one after another, each from where its target is when
// its turn comes. Unlike a single tween, a sequence waits for Play.
//
//   Sequence s;
//   s.Append(MoveLocalX(t, x - 1.5f, 1, Ease::Linear))
//    .Append(MoveLocalX(t, x + 1.5f, 1, Ease::Linear))
//    .OnComplete([] { ... })
//    .Play();
//
// Killing the sequence kills its parts; a part killed on its own is skipped. A
// part whose target is destroyed ends the whole sequence silently.
#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence();  // a new, empty sequence

    // Takes the tween over: it no longer plays on its own. Sequences do not nest.
    Sequence& Append(const Tween& tween);
    Sequence& OnComplete(std::function<void()> callback);
    Sequence& Play();
};

}  // namespace engine
