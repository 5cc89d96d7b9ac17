/*
 * Turns a move or a fade into a PropertyTween with a getter and a setter, and hands it to the
 * current runner. Nothing is read from the target until the runner first advances the node, which
 * leaves time to append the returned tween to a sequence.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Tintable.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {
Tween Start(detail::TweenTarget target, float to, float duration, Ease ease, bool snap) {
    TweenRunner* runner = TweenRunner::Current();
    if (!runner) {
        log::Error("tween: no game is running; nothing moves");
        // The empty handle still accepts chained calls, which do nothing.
        return {};
    }
    auto node = std::make_shared<detail::PropertyTween>(std::move(target), to, duration, ease, snap);
    runner->Play(node);
    return Tween(std::move(node));
}

Tween MoveLocal(Transform& t, float Vector3::*axis, float to, float duration, Ease ease, bool snap) {
    Transform* tp = &t;
    // The lambdas hold a raw pointer; PropertyTween checks the Ref beside them before it calls
    // either.
    return Start({Ref<Object>(tp), [tp, axis] { return tp->localPosition().*axis; },
                  [tp, axis](float v) {
                      // The position is read afresh for each write and only one axis replaced, so
                      // X and Y tweens can run together on one transform.
                      Vector3 p = tp->localPosition();
                      p.*axis = v;
                      tp->SetLocalPosition(p);
                  }},
                 to, duration, ease, snap);
}
}  // namespace

Tween MoveLocalX(Transform& target, float to, float duration, Ease ease, bool snap) {
    return MoveLocal(target, &Vector3::x, to, duration, ease, snap);
}

Tween MoveLocalY(Transform& target, float to, float duration, Ease ease, bool snap) {
    return MoveLocal(target, &Vector3::y, to, duration, ease, snap);
}

Tween FadeAlpha(Tintable& target, float to, float duration, Ease ease) {
    // The tween watches its owner through a Ref to an Object, which Tintable alone does not
    // provide.
    auto* owner = dynamic_cast<Component*>(&target);
    if (!owner) {
        log::Error("tween: FadeAlpha needs a component to fade; nothing fades");
        return {};
    }
    Tintable* tp = &target;
    return Start(
        {Ref<Object>(owner), [tp] { return tp->color().a; }, [tp](float a) { tp->SetColor(tp->color().WithAlpha(a)); }},
        to, duration, ease, false);
}

}  // namespace engine
