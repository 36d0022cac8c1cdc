// Screenshots of a laid table, checked on what the player must see: the whole table inside
// the frame, each face design in a colour of its own, covered tiles darker than free ones;
// and `domino --screenshot` writing such a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "art/DemoBoard.h"
#include "art/FaceArt.h"
#include "art/TileModel.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/render/BoxRenderer.h"
#include "platform/render/CameraFraming.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/QuadRenderer.h"
#include "platform/render/WorldPass.h"
#include "platform/render/sdl/SdlRenderer.h"

namespace {

using namespace engine;

// Reads the pixels back between Render and EndFrame, so the frame is still open when it is copied
// out. The size is fixed at 1080x1920, and the bounds and row arithmetic in the tests below count
// on it.
PixelBuffer Shoot(Scene& scene) {
    auto r = SdlRenderer::CreateSoftware(1080, 1920);
    EXPECT_TRUE(r);
    FrameRenderer::Render(scene, *r);
    PixelBuffer p;
    EXPECT_TRUE(r->ReadPixels(p));
    r->EndFrame();
    return p;
}

// Which renderer the player sees at points of a coarse grid, with the pixel there.
struct Seen {
    // Null where no projected face covers the point, which is how bare table shows up in the list.
    const WorldRenderer* owner;
    // Points at the sampled pixel of the buffer passed to SeenOnGrid, so that buffer has to
    // outlive the list.
    const uint8_t* rgba;
};
// Projects the faces once, then tests each sample point against them. Samples start half a step in
// from the edges: with step 4 on a 1080x1920 picture, x runs 2, 6, ... 1078 and y runs 2, 6, ...
// 1918, giving 270 x 480 points.
std::vector<Seen> SeenOnGrid(Scene& scene, const Camera& cam, const PixelBuffer& px, int step) {
    const auto faces = WorldPass::Collect(cam, scene.FindObjectsOfType<WorldRenderer>());
    std::vector<Seen> out;
    for (int y = step / 2; y < px.height; y += step)
        for (int x = step / 2; x < px.width; x += step) {
            // Rows count down from the top while projected faces have y going up from the bottom,
            // so y is flipped. The half moves the point to the pixel's centre: row 0 of 1920
            // becomes y = 1919.5.
            const Vector2 p{x + 0.5f, px.height - y - 0.5f};
            const WorldRenderer* owner = nullptr;
            // There is no early exit: the last face containing the point wins. This relies on
            // Collect returning the faces in drawing order, with the nearer ones later.
            for (const ProjectedFace& f : faces)
                if (f.quad.Contains(p)) owner = f.owner;
            out.push_back({owner, px.At(x, y)});
        }
    return out;
}

// Brightness from 0 for black to 1 for white, since the three weights add up to 1. Alpha is
// ignored.
float Luma(const uint8_t* p) {
    return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
}

// Checks the projection and the picture against each other: tile corners must project inside the
// frame, and the pixel at a projected point on an available tile must differ from the bare table.
TEST(TableScreenshotTest, TheWholeTableIsInsideTheFrameAndDrawnWhereItProjects) {
    Scene scene;
    const art::DemoBoard d = art::DemoBoard::Build(scene, 60);
    const PixelBuffer px = Shoot(scene);
    const uint8_t* corner = px.At(5, 5);  // bare table
    for (GameObject* t : d.AllTiles()) {
        const auto corners = t->GetComponent<BoxRenderer>()->WorldCorners();
        for (const Vector3& c : corners) {
            const Vector3 s = d.camera->WorldToScreenPoint(c);
            EXPECT_GT(s.x, 0);
            EXPECT_LT(s.x, 1080);
            EXPECT_GT(s.y, 0);
            EXPECT_LT(s.y, 1920);
        }
        // Something other than the table shows at the middle of each free or deck tile.
        if (auto* look = t->GetComponent<art::TileLook>(); look && look->available) {
            // The 0.3 runs along the tile's own x axis and turns with the tile, while the 0.13 is
            // added after the transform and so goes straight up in the world.
            const Vector3 s = d.camera->WorldToScreenPoint(
                t->transform()->TransformPoint({0.3f, 0, 0}) + Vector3(0, 0.13f, 0));
            // Screen y counts up from the bottom, so it is taken from the last row: y = 0.4 reads
            // row 1919 and y = 1919.9 reads row 0.
            const uint8_t* p = px.At(int(s.x), 1919 - int(s.y));
            EXPECT_GT(std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) +
                          std::abs(p[2] - corner[2]),
                      60)
                << t->name() << " not drawn at " << s.x << "," << s.y;
        }
    }
}

// Lays out one tile per design with that design on both halves, averages the strongly coloured
// pixels of each, and compares the averages pair by pair.
TEST(TableScreenshotTest, EachFaceDesignShowsInAColourOfItsOwn) {
    Scene scene;
    const int n = art::FaceArt::count();
    std::vector<Vector3> pts;
    // Holds only the face renderers. Samples that land on a tile's body or on nothing are not
    // found here and are skipped.
    std::map<const WorldRenderer*, int> designOf;
    for (int i = 0; i < n; ++i) {
        GameObject* t = scene.CreateGameObject("tile");
        // Four tiles to a row, using integer division for the row: design 5 sits at x = 1.4, z =
        // -0.8. The steps are larger than the 1.2 x 0.6 tile, so neighbours do not touch.
        t->transform()->set_position({(i % 4) * 1.4f, 0, -(i / 4) * 0.8f});
        art::TileParts p = art::TileModel::Dress(*t, {1.2f, 0.25f, 0.6f});
        art::TileModel::SetFaces(p, art::FaceArt::Get(i), art::FaceArt::Get(i));
        designOf[p.faceA] = designOf[p.faceB] = i;
        for (const Vector3& c : p.body->WorldCorners()) pts.push_back(c);
    }
    GameObject* camObj = scene.CreateGameObject("cam");
    auto* cam = camObj->AddComponent<Camera>();
    // Has to follow the loop, because the camera is fitted to the corners gathered from all the
    // tiles.
    CameraFraming::Fit(*cam, pts, {60, 0, 0}, {0.05f, 0.2f, 0.9f, 0.6f});
    const PixelBuffer px = Shoot(scene);
    // Mean colour of each design's own pixels: those that stand out from the ivory top.
    std::vector<std::array<double, 4>> sum(n, {0, 0, 0, 0});
    for (const Seen& s : SeenOnGrid(scene, *cam, px, 3)) {
        auto it = designOf.find(s.owner);
        if (it == designOf.end()) continue;
        const uint8_t* p = s.rgba;
        // The gap between the strongest and weakest channel is near zero for greys and pale tones.
        // A pixel of (200, 180, 150) has 50 and is dropped, while (200, 60, 40) has 160 and
        // counts.
        const int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
        if (spread < 60) continue;  // ivory, outline or shadow
        for (int c = 0; c < 3; ++c) sum[it->second][c] += p[c] / 255.0;
        // Slot 3 counts the samples; slots 0 to 2 hold the channel sums.
        sum[it->second][3] += 1;
    }
    for (int i = 0; i < n; ++i) {
        // Stops the test before the division below could meet a count of zero.
        ASSERT_GT(sum[i][3], 20) << art::FaceArt::Name(i) << " barely shows";
        for (int c = 0; c < 3; ++c) sum[i][c] /= sum[i][3];
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            // Summed over three channels, this distance ranges from 0 to 3. Differences of 0.05,
            // 0.04 and 0.02 make 0.11, which is too close to pass.
            const double d = std::fabs(sum[i][0] - sum[j][0]) + std::fabs(sum[i][1] - sum[j][1]) +
                             std::fabs(sum[i][2] - sum[j][2]);
            EXPECT_GT(d, 0.12) << art::FaceArt::Name(i) << " and " << art::FaceArt::Name(j)
                               << " look alike";
        }
}

TEST(TableScreenshotTest, CoveredTilesShowDarkerThanFreeOnes) {
    Scene scene;
    const art::DemoBoard d = art::DemoBoard::Build(scene, 60);
    const PixelBuffer px = Shoot(scene);
    // Body and both faces share their tile's state, so the averages cover the whole visible tile
    // and not just its markings.
    std::map<const WorldRenderer*, bool> freeOf;
    int covered = 0;
    for (art::TileLook* look : d.looks) {
        for (const WorldRenderer* r : {static_cast<const WorldRenderer*>(look->parts.body),
                                       static_cast<const WorldRenderer*>(look->parts.faceA),
                                       static_cast<const WorldRenderer*>(look->parts.faceB)})
            freeOf[r] = look->available;
        covered += !look->available;
    }
    ASSERT_GT(covered, 5);
    double luma[2] = {0, 0};
    int count[2] = {0, 0};
    for (const Seen& s : SeenOnGrid(scene, *d.camera, px, 4)) {
        auto it = freeOf.find(s.owner);
        if (it == freeOf.end()) continue;
        // The bool serves as the index: 0 collects covered tiles and 1 free ones.
        luma[it->second] += Luma(s.rgba);
        ++count[it->second];
    }
    ASSERT_GT(count[0], 200);
    ASSERT_GT(count[1], 200);
    // Both counts were asserted above 200, so neither division is by zero. If free tiles average
    // 0.8, covered ones must stay below 0.6.
    EXPECT_LT(luma[0] / count[0], 0.75 * luma[1] / count[1]);
}

TEST(TableScreenshotTest, TheProgramWritesAScreenshotOfTheTable) {
    const std::string png = ::testing::TempDir() + "/table.png";
    // Clears a picture left by an earlier run, which could otherwise satisfy the read below even
    // if the program wrote nothing.
    std::remove(png.c_str());
    const std::string cmd = std::string(DOMINO_BINARY_DIR) + "/domino --demo --screenshot " + png +
                            " --frames 3 --data-dir " + ::testing::TempDir() +
                            "/shot-data > /dev/null 2>&1";
    // system waits for the program to finish, so the file is complete before it is read.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    PixelBuffer p;
    ASSERT_TRUE(PngFile::Read(png, p));
    EXPECT_EQ(p.width, 1080);
    EXPECT_EQ(p.height, 1920);
    // Not one flat colour: ivory tile tops are among the pixels.
    int ivory = 0;
    // Takes every fourth pixel both ways, 129600 samples in all, so the 2000 required below is
    // about 1.5 percent of them.
    for (int y = 0; y < p.height; y += 4)
        for (int x = 0; x < p.width; x += 4) ivory += Luma(p.At(x, y)) > 0.85f;
    EXPECT_GT(ivory, 2000);
    // A path that cannot be written fails the run.
    const std::string bad = std::string(DOMINO_BINARY_DIR) +
                            "/domino --demo --screenshot /nonexistent-dir/x.png > /dev/null 2>&1";
    EXPECT_NE(std::system(bad.c_str()), 0);
}

}  // namespace
