// Texture2D: ids and pixel replacement.
#include "platform/render/Texture2D.h"

#include <atomic>
#include <utility>

namespace engine {

namespace {
std::atomic<uint64_t> s_NextTextureId{0};
}

Texture2D::Texture2D(PixelBuffer pixels, std::string name, bool smooth)
    : m_Pixels(std::move(pixels)),
      m_Name(std::move(name)),
      m_Smooth(smooth),
      m_Id(++s_NextTextureId) {}

void Texture2D::SetPixels(PixelBuffer pixels) {
    m_Pixels = std::move(pixels);
    ++m_Version;
}

}  // namespace engine
