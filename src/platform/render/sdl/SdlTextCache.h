// Lines of text rendered by SDL_ttf into textures, kept while they are drawn and dropped a
// few seconds after their last use. Finds its font (DejaVu Sans) under /usr/share/fonts. For
// SDL's software renderer each line also keeps its coverage, and copies of itself in the
// colours it is drawn in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Texture;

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
    // The line of `text` in one colour (straight alpha, in the output's pixel format), for the
    // software renderer to blit without tinting: SDL's tinted blit goes pixel by pixel through
    // its generic blender, its plain one skips the clear pixels. Null when `text` is no line
    // kept with its coverage, or the line already shows in too many colours this frame.
    // `stamp` tells its pixels from those the same texture held before.
    SDL_Texture* Tinted(TextureHandle text, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                        uint32_t& stamp);
    // Drops lines unused for `maxIdleFrames` frames.
    void EndFrame(int maxIdleFrames = 300);
    size_t size() const { return m_Lines.size(); }

private:
    TTF_Font* Font(TextStyle style, float scale, int& pixelSize);
    struct Tint {
        uint32_t argb = 0;
        SDL_Texture* texture = nullptr;
        uint32_t stamp = 0;
        uint64_t lastUsed = 0;
    };
    struct Line {
        TextImage image;
        uint64_t lastUsed = 0;
        int width = 0, height = 0;
        std::vector<uint8_t> coverage;  // software renderer only
        std::vector<Tint> tints;
    };
    void DropTints(Line& line);
    SdlRenderer& m_Owner;
    std::unordered_map<std::string, Line> m_Lines;
    std::unordered_map<TextureHandle, Line*> m_ByTexture;  // lines with their coverage
    std::unordered_map<int, TTF_Font*> m_Fonts;            // by pixel size, negative for bold
    std::string m_Paths[2];
    bool m_Started = false;
    bool m_Ready = false;
    bool m_Warned = false;
    uint64_t m_Frame = 0;
};

}  // namespace engine
