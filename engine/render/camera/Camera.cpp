/*
 * Converts points between viewport, screen and world space by shifting and scaling alone, and
 * keeps the list of active cameras from which the main one is picked. Screen and world are linked
 * through viewport space, so the world maths sits in a single pair of methods. The list holds
 * plain pointers, so a camera has to leave it on deactivation before it is destroyed.
 */
#include "engine/render/camera/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/backend/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& ActiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    const auto& all = ActiveCameras();
    // Of several tagged cameras the one activated first wins, as the list keeps activation order.
    for (Camera* c : all)
        if (c->gameObject().CompareTag(kMainTag)) return c;
    return all.empty() ? nullptr : all.front();
}

void Camera::OnActivated() { ActiveCameras().push_back(this); }

void Camera::OnDeactivated() { std::erase(ActiveCameras(), this); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 c = transform().position();
    const Vector2 size = viewSize();
    // With orthographicSize 5 and aspect 0.5625 the view is 5.625 x 10, so viewport x = 1 lands
    // 2.8125 right of the camera.
    return {c.x + (v.x - 0.5f) * size.x, c.y + (v.y - 0.5f) * size.y, c.z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    const Vector3 c = transform().position();
    const Vector2 size = viewSize();
    return {(w.x - c.x) / size.x + 0.5f, (w.y - c.y) / size.y + 0.5f, w.z - c.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

}  // namespace engine
