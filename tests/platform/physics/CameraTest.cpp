// Camera projections: screen points and rays agree with world points, for a tilted
// perspective camera and an orthographic one.
#include <gtest/gtest.h>

#include "platform/input/Screen.h"
#include "platform/physics/Camera.h"
#include "support/TestScene.h"

namespace {

using engine::Camera;
using engine::Vector3;

class CameraTest : public testing_support::SceneTest {
protected:
    Camera* Make(bool ortho) {
        auto* go = scene.CreateGameObject("Main Camera");
        go->set_tag("MainCamera");
        go->transform()->set_position({0, 20, -10});
        go->transform()->set_eulerAngles({60, 0, 0});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = ortho;
        cam->orthographicSize = 12;
        return cam;
    }
};

TEST_F(CameraTest, ScreenPointsAndRaysRoundTrip) {
    for (bool ortho : {false, true}) {
        Camera* cam = Make(ortho);
        ASSERT_EQ(Camera::main(), cam);
        const Vector3 worldPoints[] = {{0, 0, 0}, {3, 0.5f, 2}, {-4, 1, -3}};
        for (const Vector3 p : worldPoints) {
            const Vector3 s = cam->WorldToScreenPoint(p);
            EXPECT_GT(s.z, 0.0f);
            const engine::Ray ray = cam->ScreenPointToRay(s);
            // The ray passes through the point: the distance to the line is zero.
            const Vector3 toP = p - ray.origin;
            const Vector3 closest = ray.origin + ray.direction * Vector3::Dot(toP, ray.direction);
            EXPECT_LT(Vector3::Distance(closest, p), 1e-3f) << (ortho ? "ortho" : "persp");
            EXPECT_LT(Vector3::Distance(cam->ScreenToWorldPoint(s), p), 1e-3f);
        }
        scene.DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, ScreenCentreLooksForwardAndCornersAreTheViewportCorners) {
    Camera* cam = Make(false);
    const engine::Ray centre = cam->ScreenPointToRay({540, 960, 0});
    EXPECT_EQ(centre.direction, cam->transform()->forward());
    const Vector3 corner = cam->ScreenToViewportPoint(
        {float(engine::Screen::width()), float(engine::Screen::height()), 0});
    EXPECT_EQ(corner, (Vector3{1, 1, 0}));
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
    // A point right of the camera's centre line lands right of the screen centre, one above it
    // lands higher: the screen's origin is at the bottom left.
    const Vector3 p = cam->transform()->position() + cam->transform()->forward() * 10;
    EXPECT_GT(cam->WorldToScreenPoint(p + cam->transform()->right()).x, 540.0f);
    EXPECT_GT(cam->WorldToScreenPoint(p + cam->transform()->up()).y, 960.0f);
}

TEST_F(CameraTest, MainIsNullWithoutATaggedActiveCamera) {
    Camera* cam = Make(false);
    cam->gameObject()->set_tag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    cam->gameObject()->set_tag("MainCamera");
    cam->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
