// The SDL backend of the renderer: the accelerated renderer of a window, or the software
// renderer drawing into memory (screenshots and tests: the same pixels on every run).
// Quads go through SDL_RenderGeometry (or, in software, a blit where a picture keeps its pixel
// size); text through SDL_ttf with a free font found at run time.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace engine {

class SdlAtlas;
class SdlSubBufferPresent;
class SdlTextCache;
struct SdlDrawOp;
struct SdlFrameRecord;

class SdlRenderer : public Renderer {
public:
    // Draws through a window's renderer, which stays the window's.
    explicit SdlRenderer(SDL_Renderer* windowRenderer);
    // Draws into a surface of its own with SDL's software renderer; null (with the reason
    // logged) when SDL cannot make one.
    static std::unique_ptr<SdlRenderer> CreateSoftware(int width, int height);
    ~SdlRenderer() override;

    void BeginFrame(Color clear) override;
    void EndFrame() override;
    bool ReadPixels(PixelBuffer& out) override;
    Vector2 outputSize() const override;
    Rect viewport() const override;

    TextureHandle CreateTexture(const PixelBuffer& pixels, bool smooth = true) override;
    void UpdateTexture(TextureHandle texture, const PixelBuffer& pixels) override;
    void DestroyTexture(TextureHandle texture) override;

    void DrawQuad(const Quad& quad) override;

    TextImage Text(std::string_view utf8, TextStyle style) override;
    Vector2 MeasureText(std::string_view utf8, TextStyle style) override;
    FontMetrics Metrics(TextStyle style) override;

    SDL_Renderer* sdl() const { return m_Renderer; }

    // In a window: a frame whose clear, clips, draws and pictures are those of the frame on
    // screen is neither drawn nor presented, so a still picture costs no drawing at all.
    void set_presentOnChange(bool on) { m_PresentOnChange = on; }
    // The next frame is drawn whatever it holds (the window was uncovered or resized).
    void Invalidate() { m_Changed = true; }
    // Whether the last EndFrame put a new picture on screen.
    bool presented() const { return m_Presented; }
    // Whether changed parts are drawn straight into the window's back buffer, which keeps the
    // frame presented (found out on the first frames at each output size).
    bool drawsInPlace() const { return m_BackBuffer == BackBuffer::Kept; }

protected:
    void ApplyClip(const Rect* r) override;

private:
    // One quad into the batch, as it is.
    void PushQuad(const Quad& q);
    // Draws an upright opaque rectangle of one colour at once, through SDL's rectangle fill;
    // false (nothing drawn) for any other quad.
    bool FillUpright(const Quad& q);
    // Copies an upright picture drawn at its own pixel size (a text line, mostly) through SDL's
    // blitter; false (nothing drawn) for any other quad.
    bool CopyUpright(const Quad& q);
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface);
    void Flush();

    // The frame being drawn, as SDL calls: kept back until EndFrame (or until something must
    // reach SDL in order, such as a texture change), and compared with the frame on screen.
    // In a window the frame is drawn into a picture of the whole output that stays between
    // frames, so that only the part that changed needs drawing again.
    void ClearOutput(const SdlFrameRecord& f);
    void Play(const SdlDrawOp& op, const SdlFrameRecord& f);
    // A copy op, from its 4 vertices.
    void Copy(const SdlDrawOp& op, const SDL_Vertex* v);
    // Sends what the frame holds so far to SDL, drawing only `areas` of the kept picture (the
    // whole output when null); from then on the frame goes to SDL as it comes.
    void Commit(const std::vector<SDL_Rect>* areas = nullptr);
    std::vector<SDL_Rect> m_ChangedAreas;  // kept between frames for its storage
    bool m_PartialInBackBuffer = false;    // this frame redrew only m_ChangedAreas, in place
    std::unique_ptr<SdlSubBufferPresent> m_SubPresent;  // a window's, where GL offers it
    // The kept picture at the output's size; false where SDL cannot draw into a texture.
    bool KeepPicture(int width, int height);
    bool m_PresentOnChange = false;
    bool m_Recording = false;  // in a frame, keeping it back
    bool m_Committed = false;  // in a frame, already sent to SDL
    bool m_Changed = true;     // a picture changed since the frame on screen was drawn
    bool m_Presented = false;
    // Reference points to output pixels, for the current frame.
    float m_Scale = 1.0f;
    Rect m_Viewport;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Surface* m_Surface = nullptr;  // owned, software mode only
    bool m_Software = false;           // SDL's software renderer, off-screen or in a window
    bool m_ClipEmpty = false;
    std::vector<SDL_Vertex> m_BatchVertices;
    std::vector<int> m_BatchIndices;
    std::vector<uint32_t> m_BatchStamps;  // one a quad, while a frame is kept back
    SDL_Texture* m_BatchTexture = nullptr;
    BlendMode m_BatchBlend = BlendMode::Alpha;
    // Text lines come and go: they get textures of their own rather than atlas cells.
    TextureHandle CreateStandalone(const PixelBuffer& pixels, bool smooth);
    struct Texture {
        SDL_Texture* texture = nullptr;
        Rect uv{0, 0, 1, 1};  // the picture's part of the texture
        bool inAtlas = false;
        int width = 0, height = 0;
        bool smooth = true;
        // Which pixels it holds: new for each picture and each change of one, so that a quad
        // is the same as one on screen only if its picture is too.
        uint32_t stamp = 0;
    };
    uint32_t m_NextStamp = 0;
    std::unordered_map<TextureHandle, Texture> m_Textures;
    std::unique_ptr<SdlAtlas> m_Atlas;
    TextureHandle m_Next = kNoTexture;
    std::unique_ptr<SdlTextCache> m_Text;
    std::unique_ptr<SdlFrameRecord> m_Frame, m_Shown;
    SDL_Texture* m_Picture = nullptr;  // the kept picture, owned
    int m_PictureWidth = 0, m_PictureHeight = 0;
    bool m_PictureValid = false;  // holds the frame on screen
    bool m_PictureFailed = false;
    int m_Area[4] = {0, 0, 0, 0};    // what is being drawn of it (x, y, w, h)
    bool m_PlayClipEmpty = false;    // the clip in force leaves nothing of the area
    std::vector<int> m_PlayIndices;  // the quads of an op that touch the area
    // Whether the window's back buffer still holds the frame just presented (a copying swap, as
    // software GL does): then changed parts are drawn straight into it and no picture is kept.
    // Found out once, with a one-pixel mark on the first frame.
    enum class BackBuffer { Unknown, Marked, Kept, NotKept };
    BackBuffer m_BackBuffer = BackBuffer::Unknown;
    int m_CheckedWidth = 0, m_CheckedHeight = 0;  // the output's size when it was marked
    int m_MarksLost = 0;                          // checks in a row that found no mark
    void CheckMark();
    friend class SdlTextCache;
};

}  // namespace engine
