// Texture2D: ids, pixel replacement and painting on demand.
#include "platform/render/Texture2D.h"

#include <atomic>
#include <utility>

#include "platform/app/Log.h"

namespace engine {

namespace {
std::atomic<uint64_t> s_NextTextureId{0};
}

Texture2D::Texture2D(PixelBuffer pixels, std::string name, bool smooth)
    : m_Pixels(std::move(pixels)),
      m_Width(m_Pixels.width),
      m_Height(m_Pixels.height),
      m_Name(std::move(name)),
      m_Smooth(smooth),
      m_Id(++s_NextTextureId) {}

Texture2D::Texture2D(int width, int height, Painter paint, std::string name, bool smooth)
    : m_Paint(std::move(paint)),
      m_Width(width),
      m_Height(height),
      m_Name(std::move(name)),
      m_Smooth(smooth),
      m_Id(++s_NextTextureId) {}

const PixelBuffer& Texture2D::pixels() const {
    if (m_Pixels.empty() && m_Paint && m_Width > 0 && m_Height > 0) {
        m_Pixels = m_Paint();
        // Sprites measure the picture by its stated size; a painter that breaks it would
        // stretch or crop the art, so the picture shows as clear instead.
        if (m_Pixels.width != m_Width || m_Pixels.height != m_Height) {
            Log::Error("picture '" + m_Name + "' painted at " + std::to_string(m_Pixels.width) +
                       "x" + std::to_string(m_Pixels.height) + ", not its " +
                       std::to_string(m_Width) + "x" + std::to_string(m_Height));
            m_Pixels = PixelBuffer(m_Width, m_Height);
        }
    }
    return m_Pixels;
}

void Texture2D::ReleasePixels() const {
    if (m_Paint) m_Pixels = PixelBuffer();
}

void Texture2D::SetPixels(PixelBuffer pixels) {
    m_Pixels = std::move(pixels);
    m_Width = m_Pixels.width;
    m_Height = m_Pixels.height;
    m_Paint = nullptr;
    ++m_Version;
}

}  // namespace engine
