// A picture owned by the game (generated art, a face design, a tile back): pixels in memory
// that each renderer uploads on first use and keeps until the picture is gone. A painted
// picture draws its pixels only when first asked for them and may let them go once a renderer
// holds its own copy, so art that is never shown costs no memory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/render/PixelBuffer.h"

namespace engine {

class Texture2D {
public:
    // Makes the pixels of a painted picture; the same pixels every time it is called.
    using Painter = std::function<PixelBuffer()>;

    explicit Texture2D(PixelBuffer pixels, std::string name = {}, bool smooth = true);
    // A picture of the given size whose pixels `paint` draws when they are first needed.
    Texture2D(int width, int height, Painter paint, std::string name = {}, bool smooth = true);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // Paints a painted picture whose pixels are not held now (or waits for its painting
    // ahead to finish).
    const PixelBuffer& pixels() const;
    // Starts painting a painted picture on a worker thread, for a picture sure to be shown
    // soon whose painting would hold up the first frame. Pixels asked for before the worker
    // came to it are painted by the caller as usual.
    static void PaintAhead(std::shared_ptr<const Texture2D> picture);
    // Whether the pixels are in memory now.
    bool holdsPixels() const;
    // Lets a painted picture's pixels go (a renderer has copied them); it paints them again if
    // asked. A picture given its pixels keeps them, since nothing could make them again.
    void ReleasePixels() const;
    const std::string& name() const { return m_Name; }
    // Linear filtering when scaled (art); false keeps hard pixels.
    bool smooth() const { return m_Smooth; }
    // Unique per picture for the process; a renderer's upload cache is keyed by it.
    uint64_t id() const { return m_Id; }
    // Changes with every SetPixels, so renderers upload the new pixels.
    uint32_t version() const { return m_Version; }
    // Replaces the pixels for good: a painted picture stops painting.
    void SetPixels(PixelBuffer pixels);

private:
    // With m_Mutex held; `onWorker` leaves a misfit painting to the game thread to report.
    void Paint(bool onWorker) const;
    static void PaintQueued(const Texture2D& picture);

    // Guards the pixels against a painting ahead; uncontended otherwise.
    mutable std::mutex m_Mutex;
    mutable bool m_AheadWanted = false;
    mutable PixelBuffer m_Pixels;
    Painter m_Paint;
    int m_Width;
    int m_Height;
    std::string m_Name;
    bool m_Smooth;
    uint64_t m_Id;
    uint32_t m_Version = 1;
};

}  // namespace engine
