// Camera: the orthographic view of the 2D world, looking down the depth axis.
//
// The view is centred on the camera's world position; it is 2 x orthographicSize
// units high and aspect() times that wide, aspect coming from the screen.
// Rotation of the camera object is not applied.
//
// Spaces:
//   viewport  (0, 0) bottom-left .. (1, 1) top-right of the view
//   screen    pixels, origin bottom-left, y up; 0 .. pixelWidth() x pixelHeight()
//   world     units, y up
// The z of a viewport or screen point is a distance in front of the camera:
// ViewportToWorldPoint gives world z = camera z + point z, and the reverse
// conversions give z = world z - camera z.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5;  // half the view height, world units
    Color backgroundColor{0, 0, 0, 1};

    static constexpr const char* kMainTag = "MainCamera";
    // The camera tagged kMainTag if one is active, else the first active
    // camera; nullptr without any.
    static Camera* main();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // World size of the view.
    Vector2 viewSize() const { return {2 * orthographicSize * aspect(), 2 * orthographicSize}; }

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace engine
