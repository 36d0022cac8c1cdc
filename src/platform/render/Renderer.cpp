// The renderer's shared parts: the active renderer, game-picture uploads and the clip stack.
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/NullRenderer.h"

namespace engine {

namespace {
Renderer* s_Active = nullptr;

NullRenderer& Fallback() {
    static NullRenderer fallback;
    return fallback;
}
}  // namespace

Renderer::~Renderer() {
    if (s_Active == this) s_Active = nullptr;
}

Renderer& Renderer::Active() {
    return s_Active ? *s_Active : Fallback();
}

void Renderer::SetActive(Renderer* renderer) {
    s_Active = renderer;
}

TextureHandle Renderer::Resolve(const std::shared_ptr<const Texture2D>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return kNoTexture;
    // Pictures die with their owners; forget their uploads now and then.
    if (++m_ResolvesSincePrune > 4096) PruneUploads();
    Upload& up = m_Uploads[texture->id()];
    if (up.handle == kNoTexture) {
        up.source = texture;
        up.handle = CreateTexture(texture->pixels(), texture->smooth());
        up.version = texture->version();
        // The renderer holds its own copy now; painted art can be painted again if needed.
        texture->ReleasePixels();
    } else if (up.version != texture->version()) {
        UpdateTexture(up.handle, texture->pixels());
        up.version = texture->version();
    }
    return up.handle;
}

void Renderer::PruneUploads() {
    m_ResolvesSincePrune = 0;
    for (auto it = m_Uploads.begin(); it != m_Uploads.end();) {
        if (it->second.source.expired()) {
            if (it->second.handle != kNoTexture) DestroyTexture(it->second.handle);
            it = m_Uploads.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::PushClip(Rect r) {
    if (!m_Clips.empty()) {
        const Rect& c = m_Clips.back();
        const float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
        const float x1 = std::min(r.x + r.width, c.x + c.width);
        const float y1 = std::min(r.y + r.height, c.y + c.height);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    m_Clips.push_back(r);
    ApplyClip(&m_Clips.back());
}

void Renderer::PopClip() {
    if (m_Clips.empty()) return;
    m_Clips.pop_back();
    ApplyClip(m_Clips.empty() ? nullptr : &m_Clips.back());
}

}  // namespace engine
