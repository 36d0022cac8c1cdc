// Lines of text rendered by SDL_ttf into textures, kept while they are drawn and dropped a
// few seconds after their last use. Finds its font (DejaVu Sans) under /usr/share/fonts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Renderer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlRenderer;

class SdlTextCache {
public:
    explicit SdlTextCache(SdlRenderer& owner);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // `scale`: output pixels per reference point, so that text is rasterised at the size it
    // shows.
    TextImage Text(std::string_view utf8, TextStyle style, float scale);
    Vector2 Measure(std::string_view utf8, TextStyle style, float scale);
    FontMetrics Metrics(TextStyle style, float scale);
    // Drops lines unused for `maxIdleFrames` frames.
    void EndFrame(int maxIdleFrames = 300);
    size_t size() const { return m_Lines.size(); }

private:
    TTF_Font* Font(TextStyle style, float scale, int& pixelSize);
    struct Line {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    SdlRenderer& m_Owner;
    std::unordered_map<std::string, Line> m_Lines;
    std::unordered_map<int, TTF_Font*> m_Fonts;  // by pixel size, negative for bold
    std::string m_Paths[2];
    bool m_Started = false;
    bool m_Ready = false;
    bool m_Warned = false;
    uint64_t m_Frame = 0;
};

}  // namespace engine
