// A camera on an object: looks along its transform's forward axis, projects the world onto the
// logical screen (1080x1920, origin bottom left) and turns screen points back into rays.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/physics/Ray.h"

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float depth = 0.0f;             // cameras draw in rising depth
    int cullingMask = -1;
    Rect rect{0, 0, 1, 1};  // the part of the screen it draws to, in viewport units
    bool enabled = true;

    float aspect() const;
    Rect pixelRect() const;

    // Screen points are in pixels (z: distance from the camera along its forward axis);
    // viewport points in [0, 1] across the camera's rect.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // For renderers: camera space looks down -z (the usual graphics convention), and the
    // projection maps it into clip space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

private:
    // Camera-local point (x right, y up, z forward) of a viewport point at distance z.
    Vector3 ViewportToLocal(Vector3 viewport) const;
};

}  // namespace engine
