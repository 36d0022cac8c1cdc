// Painted pictures: drawn only when first needed, let go after an upload and painted again
// the same, with a painter that breaks its size shown as clear; painted ahead on a worker
// exactly once, and never again behind the game thread's back.
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/render/NullRenderer.h"
#include "support/LogCapture.h"

namespace {

using engine::PixelBuffer;
using engine::Texture2D;

// A 3x2 picture whose every pixel holds the number of times it was painted.
struct CountingPainter {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    int width = 3, height = 2;
    PixelBuffer operator()() const {
        PixelBuffer px(width, height);
        ++*calls;
        for (auto& b : px.rgba) b = uint8_t(*calls);
        return px;
    }
};

TEST(Texture2DTest, APaintedPictureIsDrawnWhenFirstNeededAndAgainAfterAnUpload) {
    CountingPainter paint;
    auto tex = std::make_shared<const Texture2D>(3, 2, paint, "lazy");
    EXPECT_EQ(*paint.calls, 0) << "made but not yet drawn";
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_FALSE(tex->holdsPixels());

    engine::NullRenderer r;
    const auto h = r.Resolve(tex);
    ASSERT_NE(h, engine::kNoTexture);
    EXPECT_EQ(*paint.calls, 1);
    EXPECT_EQ(r.TextureSize(h).x, 3.0f);
    EXPECT_FALSE(tex->holdsPixels()) << "the renderer's copy is enough";
    EXPECT_EQ(r.Resolve(tex), h);
    EXPECT_EQ(*paint.calls, 1) << "an uploaded picture is not painted again for the same renderer";

    // Another renderer (a screenshot) asks again: painted once more, in full.
    EXPECT_EQ(tex->pixels().width, 3);
    EXPECT_EQ(tex->pixels().rgba[0], 2);
    EXPECT_EQ(*paint.calls, 2);
}

TEST(Texture2DTest, GivenPixelsSurviveAnUploadAndReplacedPixelsStopThePainter) {
    engine::NullRenderer r;
    auto given = std::make_shared<const Texture2D>(PixelBuffer(4, 4), "given");
    r.Resolve(given);
    EXPECT_TRUE(given->holdsPixels()) << "nothing could make these pixels again";

    CountingPainter paint;
    auto tex = std::make_shared<Texture2D>(3, 2, paint, "lazy");
    tex->SetPixels(PixelBuffer(5, 1));
    tex->ReleasePixels();
    EXPECT_EQ(tex->width(), 5);
    EXPECT_EQ(tex->pixels().width, 5) << "set pixels are kept for good";
    EXPECT_EQ(*paint.calls, 0);
}

TEST(Texture2DTest, APainterThatBreaksItsSizeGivesAClearPictureOfTheStatedSize) {
    testing_support::LogCapture log;
    CountingPainter paint;
    paint.width = 7;
    const Texture2D tex(3, 2, paint, "wrong");
    const PixelBuffer& px = tex.pixels();
    EXPECT_EQ(px.width, 3);
    EXPECT_EQ(px.height, 2);
    for (uint8_t b : px.rgba) EXPECT_EQ(b, 0);
    EXPECT_TRUE(
        log.Contains("picture 'wrong' painted at 7x2, not its 3x2", engine::LogType::Error));
}

// A painter that records the thread it ran on and, while held, waits before painting: the
// worker can be kept busy with it while the test plays the game thread's part.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    int painted = 0;
    std::thread::id paintedOn;

    void Close() {
        std::lock_guard lock(mutex);
        open = false;
    }
    void Open() {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        changed.notify_all();
    }
    // Until `count` paintings are done, or five seconds have passed.
    bool WaitPainted(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(5), [&] { return painted >= count; });
    }
    Texture2D::Painter Painter(uint8_t value) {
        return [this, value] {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return open; });
            ++painted;
            paintedOn = std::this_thread::get_id();
            changed.notify_all();
            PixelBuffer px(2, 2);
            for (auto& b : px.rgba) b = value;
            return px;
        };
    }
};

TEST(Texture2DTest, APictureAskedToBePaintedAheadIsPaintedOnceOffTheCallersThread) {
    Gate gate;
    auto tex = std::make_shared<const Texture2D>(2, 2, gate.Painter(9), "ahead");
    Texture2D::PaintAhead(tex);
    ASSERT_TRUE(gate.WaitPainted(1));
    EXPECT_NE(gate.paintedOn, std::this_thread::get_id());
    EXPECT_TRUE(tex->holdsPixels());
    EXPECT_EQ(tex->pixels().rgba[0], 9);
    EXPECT_EQ(gate.painted, 1) << "the pixels painted ahead are the ones handed out";
}

TEST(Texture2DTest, PixelsAskedForWhileTheWorkerPaintsWaitForThatPainting) {
    Gate gate;
    gate.Close();
    auto tex = std::make_shared<const Texture2D>(2, 2, gate.Painter(4), "slow");
    Texture2D::PaintAhead(tex);
    std::atomic<int> seen{-1};
    std::thread game([&] { seen = tex->pixels().rgba[0]; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gate.Open();
    game.join();
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(gate.painted, 1) << "one painting, whoever started it";
}

TEST(Texture2DTest, APictureUploadedBeforeTheWorkerCameToItIsNotPaintedAgain) {
    // The worker is held on a first picture while the game thread uploads the second.
    Gate gate;
    gate.Close();
    auto blocker = std::make_shared<const Texture2D>(2, 2, gate.Painter(1), "blocker");
    CountingPainter paint;
    auto tex = std::make_shared<const Texture2D>(3, 2, paint, "uploaded");
    auto last = std::make_shared<const Texture2D>(2, 2, gate.Painter(3), "last");
    Texture2D::PaintAhead(blocker);
    Texture2D::PaintAhead(tex);
    Texture2D::PaintAhead(last);
    engine::NullRenderer r;
    r.Resolve(tex);
    EXPECT_EQ(*paint.calls, 1);
    EXPECT_FALSE(tex->holdsPixels());
    gate.Open();
    // The worker takes pictures in order: once the last is painted, it has passed the second.
    ASSERT_TRUE(gate.WaitPainted(2));
    EXPECT_EQ(*paint.calls, 1);
    EXPECT_FALSE(tex->holdsPixels()) << "let go after the upload, and not held again";
}

}  // namespace
