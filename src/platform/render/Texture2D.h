// A picture owned by the game (generated art, a face design, a tile back): pixels in memory
// that each renderer uploads on first use and keeps until the picture is gone.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/PixelBuffer.h"

namespace engine {

class Texture2D {
public:
    explicit Texture2D(PixelBuffer pixels, std::string name = {}, bool smooth = true);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return m_Pixels.width; }
    int height() const { return m_Pixels.height; }
    const PixelBuffer& pixels() const { return m_Pixels; }
    const std::string& name() const { return m_Name; }
    // Linear filtering when scaled (art); false keeps hard pixels.
    bool smooth() const { return m_Smooth; }
    // Unique per picture for the process; a renderer's upload cache is keyed by it.
    uint64_t id() const { return m_Id; }
    // Changes with every SetPixels, so renderers upload the new pixels.
    uint32_t version() const { return m_Version; }
    void SetPixels(PixelBuffer pixels);

private:
    PixelBuffer m_Pixels;
    std::string m_Name;
    bool m_Smooth;
    uint64_t m_Id;
    uint32_t m_Version = 1;
};

}  // namespace engine
