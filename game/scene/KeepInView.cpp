/*
 * On activation, fits the position inside the view's margins, then shifts its height until it
 * clears the copies in showing_, a list shared by all instances. Stale entries are dropped just
 * before the search, so ClearHeight can dereference each one, and a copy lists itself only once
 * its own place is settled.
 */
#include "game/scene/KeepInView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/camera/Camera.h"

namespace game {

void KeepInView::OnActivated() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 bottomLeft = camera->ViewportToWorldPoint({0, 0, 0});
    const engine::Vector3 topRight = camera->ViewportToWorldPoint({1, 1, 0});
    const float left = bottomLeft.x + sideMargin, right = topRight.x - sideMargin;
    const engine::Vector3 p = transform().position();
    // In a view narrower than both margins the bounds would be reversed, which std::clamp does not
    // allow, so the object goes to the middle.
    const float x = left <= right ? std::clamp(p.x, left, right) : (bottomLeft.x + topRight.x) / 2;
    const float top = topRight.y - topMargin;
    // Copies gone, put away or handed out again (their Ref then reads empty) leave the list.
    std::erase_if(showing_, [this](const engine::Ref<KeepInView>& other) {
        return !other || other.get() == this || !other->isActiveAndEnabled();
    });
    const float y = ClearHeight(x, std::min(p.y, top), top);
    if (x != p.x || y != p.y) transform().SetPosition({x, y, p.z});
    if (clearance.x > 0 && clearance.y > 0) showing_.emplace_back(*this);
}

float KeepInView::ClearHeight(float x, float y, float top) const {
    if (clearance.x <= 0 || clearance.y <= 0) return y;
    // The slack absorbs float rounding: with a clearance of 1, a copy at 2 offers height 3, and
    // their distance of 1 must not count as a clash.
    const float apart = clearance.y * 0.999f;  // one just above another is clear of it
    std::vector<float> across;                 // the heights of the others that lie across from it
    for (const auto& other : showing_)
        if (const engine::Vector3 at = other->transform().position(); std::abs(at.x - x) < clearance.x)
            across.push_back(at.y);
    const auto clear = [&](float h) {
        return h <= top && std::none_of(across.begin(), across.end(), [&](float o) { return std::abs(o - h) < apart; });
    };
    if (clear(y)) return y;
    float best = y;
    float bestMove = -1;
    // The nearest clear height lies exactly one clearance above or below some copy, so only those
    // are tried. On a tie the first one found stays, which for a single copy is the one above.
    for (const float o : across)
        for (const float h : {o + clearance.y, o - clearance.y})
            if (const float move = std::abs(h - y); clear(h) && (bestMove < 0 || move < bestMove)) {
                best = h;
                bestMove = move;
            }
    // When no candidate is clear, this is still the wanted height, and the copies overlap.
    return best;
}

}  // namespace game
