// Places a camera so that a set of world points fits a part of the screen: the camera keeps
// the given orientation (the table's tilt) and moves back along its view until everything
// fits, then sideways until it is centred there.
#pragma once

#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace engine {

class Camera;

class CameraFraming {
public:
    // `target` is in viewport units (0..1 across the camera's rect). Returns false (leaving
    // the camera where it was) when there is nothing to frame.
    static bool Fit(Camera& camera, const std::vector<Vector3>& points, Vector3 eulerAngles,
                    Rect target);
};

}  // namespace engine
