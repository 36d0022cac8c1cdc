// Dear ImGui fed from engine::Input and drawn through the Renderer.
#include "platform/devui/ImGuiLayer.h"

#include <imgui.h>

#include <exception>
#include <memory>
#include <vector>

#include "platform/app/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/FontFile.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

namespace engine::devui {

namespace {

// Collects panels from their owners, builds the visible ones with Dear ImGui once a frame, and
// turns the resulting triangles into tinted quads. Frame prepares context, font and input in that
// order before any panel draws; Render later reads the draw data that Frame left behind. The two
// are linked by s_Drawing, which lets Render through only after a completed build. Everything else
// shared sits in one LayerState, which Shutdown largely empties so that the layer can be started
// again by adding a panel.
struct PanelEntry {
    int id;
    ImGuiLayer::Visible visible;
    ImGuiLayer::Draw draw;
};

// A passId of 0 means that no render pass is registered, and a null context that ImGui has not
// been started. builtFontSize is the size the present atlas was made for, which EnsureFont
// compares with the wanted one.
struct LayerState {
    std::vector<PanelEntry> panels;
    int nextId = 0;
    int passId = 0;
    ImGuiContext* context = nullptr;
    float builtFontSize = 0;
    std::shared_ptr<Texture2D> fontTexture;
    ImVec2 whitePixel;
    bool pendingRelease = false;
    std::string clipboard;
    std::function<void(const std::string&)> clipboardSink;
};

LayerState& State() {
    static LayerState state;
    return state;
}

// ImGui gets a pointer into the stored string, good only until the next copy changes it.
const char* GetClipboard(void*) {
    return State().clipboard.c_str();
}

// Serves both ImGui's copy shortcut and ImGuiLayer::Copy. The text is stored before the sink runs,
// so it is kept with no sink set; null becomes an empty string.
void SetClipboard(void*, const char* text) {
    LayerState& s = State();
    s.clipboard = text ? text : "";
    if (s.clipboardSink) s.clipboardSink(s.clipboard);
}

// KeyMap holds indexes into io.KeysDown. They are KeyCode values because FeedInput fills KeysDown
// by KeyCode; both sides must use the same numbering.
void MapKeys(ImGuiIO& io) {
    const std::pair<ImGuiKey_, KeyCode> keys[] = {
        {ImGuiKey_Tab, KeyCode::Tab},
        {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
        {ImGuiKey_RightArrow, KeyCode::RightArrow},
        {ImGuiKey_UpArrow, KeyCode::UpArrow},
        {ImGuiKey_DownArrow, KeyCode::DownArrow},
        {ImGuiKey_Home, KeyCode::Home},
        {ImGuiKey_End, KeyCode::End},
        {ImGuiKey_Delete, KeyCode::Delete},
        {ImGuiKey_Backspace, KeyCode::Backspace},
        {ImGuiKey_Space, KeyCode::Space},
        {ImGuiKey_Enter, KeyCode::Return},
        {ImGuiKey_Escape, KeyCode::Escape},
        {ImGuiKey_A, KeyCode::A},
        {ImGuiKey_C, KeyCode::C},
        {ImGuiKey_V, KeyCode::V},
        {ImGuiKey_X, KeyCode::X},
        {ImGuiKey_Z, KeyCode::Z},
    };
    for (const auto& [imgui, key] : keys) io.KeyMap[imgui] = static_cast<int>(key);
}

// Must come before EnsureFont and FeedInput, since ImGui::GetIO needs a current context.
void EnsureContext() {
    LayerState& s = State();
    if (s.context) return;
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the overlay is written to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigInputTextCursorBlink = false;
    io.GetClipboardTextFn = GetClipboard;
    io.SetClipboardTextFn = SetClipboard;
    MapKeys(io);
    ImGui::StyleColorsDark();
    // One colour per triangle: the renderer tints whole quads.
    ImGui::GetStyle().AntiAliasedLines = false;
    ImGui::GetStyle().AntiAliasedLinesUseTex = false;
    ImGui::GetStyle().AntiAliasedFill = false;
}

// Rebuilds the atlas only when the size has changed or no texture exists. It has to run before
// ImGui::NewFrame, because ImGui locks the atlas during a frame.
void EnsureFont() {
    LayerState& s = State();
    const float size = ImGuiLayer::fontSize();
    if (s.fontTexture && s.builtFontSize == size) return;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    const std::string path = FontFile::Find(false);
    ImFont* font = nullptr;
    if (!path.empty()) font = io.Fonts->AddFontFromFileTTF(path.c_str(), size);
    // With no font file found, or one that fails to load, ImGui's built-in font is used at the
    // same size.
    if (!font) {
        ImFontConfig config;
        config.SizePixels = size;
        io.Fonts->AddFontDefault(&config);
    }
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    PixelBuffer buffer(w, h);
    // The pixels belong to the atlas and are gone after ClearTexData below, so they are copied
    // first, four bytes each.
    std::copy(pixels, pixels + static_cast<size_t>(w) * h * 4, buffer.rgba.begin());
    s.fontTexture = std::make_shared<Texture2D>(std::move(buffer), "imgui-font");
    // Render never reads this id back: it chooses between the font texture and none by looking at
    // the vertices.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(intptr_t{1}));
    io.Fonts->ClearTexData();
    // Solid shapes carry this one texture coordinate, by which Render tells them from glyphs.
    s.whitePixel = io.Fonts->TexUvWhitePixel;
    // Paddings and bars that read at the font's size.
    ImGuiStyle fresh;
    ImGui::StyleColorsDark(&fresh);
    fresh.AntiAliasedLines = fresh.AntiAliasedLinesUseTex = fresh.AntiAliasedFill = false;
    // Scaling multiplies the sizes already in the style, so it is applied to a fresh one; repeated
    // font changes would otherwise compound. The default size of 40 gives a factor of 2.5.
    fresh.ScaleAllSizes(size / 16.0f);
    // Opaque widgets: the overlay lies over a busy board.
    for (ImGuiCol_ c : {ImGuiCol_Button, ImGuiCol_FrameBg, ImGuiCol_Header})
        fresh.Colors[c].w = 1.0f;
    fresh.Colors[ImGuiCol_Button] = ImVec4(0.16f, 0.38f, 0.62f, 1.0f);
    fresh.Colors[ImGuiCol_FrameBg] = ImVec4(0.12f, 0.13f, 0.16f, 1.0f);
    fresh.Colors[ImGuiCol_ScrollbarBg] = ImVec4(0.05f, 0.05f, 0.06f, 0.8f);
    fresh.Colors[ImGuiCol_ScrollbarGrab] = ImVec4(0.55f, 0.58f, 0.62f, 1.0f);
    ImGui::GetStyle() = fresh;
    s.builtFontSize = size;
}

void FeedInput(float dt) {
    LayerState& s = State();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(Screen::width()), float(Screen::height()));
    // ImGui expects time to advance between frames, so a zero or negative step becomes 0.0001 s.
    io.DeltaTime = dt > 1e-4f ? dt : 1e-4f;
    Vector2 p = Input::mousePosition();
    bool down = Input::GetMouseButton(0);
    // While a touch exists, the first one replaces the mouse for both position and button.
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        p = t.position;
        down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }
    // A press and release between two frames is a press now and a release next frame, or
    // ImGui would never see the click.
    if (s.pendingRelease) {
        // The owed release wins over the real state, so a button pressed again by now still reads
        // as up for this one frame.
        down = false;
        s.pendingRelease = false;
    } else if (!down && Input::GetMouseButtonDown(0)) {
        down = true;
        s.pendingRelease = true;
    }
    // Input counts y from the bottom and ImGui from the top: on a screen 1920 high, y 1900 becomes
    // 20.
    io.MousePos = ImVec2(p.x, float(Screen::height()) - p.y);
    io.MouseDown[0] = down;
    io.MouseWheel = Input::mouseScrollDelta().y;
    // 512 is the length of ImGui's KeysDown array, so higher codes are left out.
    for (int k = 0; k < static_cast<int>(KeyCode::Count) && k < 512; ++k)
        io.KeysDown[k] = Input::GetKey(static_cast<KeyCode>(k));
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl);
    io.KeyShift = Input::GetKey(KeyCode::LeftShift);
    if (!Input::inputString().empty()) io.AddInputCharactersUTF8(Input::inputString().c_str());
}

// Red is in the lowest byte and alpha in the highest: 0xFF0000FF is opaque red.
Color ToColor(ImU32 c) {
    return {float(c & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f,
            float((c >> 16) & 0xFF) / 255.0f, float((c >> 24) & 0xFF) / 255.0f};
}

}  // namespace

// Ids start at 1. The first panel also registers the render pass, which then stays until Shutdown
// even if all panels are removed.
int ImGuiLayer::AddPanel(Visible visible, Draw draw) {
    LayerState& s = State();
    s.panels.push_back({++s.nextId, std::move(visible), std::move(draw)});
    if (!s.passId)
        s.passId = FrameRenderer::AddPass([](Scene&, Renderer& r) { ImGuiLayer::Render(r); });
    return s.nextId;
}

void ImGuiLayer::RemovePanel(int id) {
    std::erase_if(State().panels, [id](const PanelEntry& p) { return p.id == id; });
}

void ImGuiLayer::Frame(float unscaledDelta) {
    LayerState& s = State();
    // A copy: a panel may add or remove panels.
    std::vector<PanelEntry> showing;
    for (const PanelEntry& p : s.panels)
        if (p.visible && p.visible()) showing.push_back(p);
    // Cleared before the early return, so that Render does not repeat an old frame once the last
    // panel is hidden.
    s_Drawing = false;
    if (showing.empty()) {
        // A release still owed is dropped, or it would swallow a press when a panel next appears.
        s.pendingRelease = false;
        return;
    }
    EnsureContext();
    EnsureFont();
    FeedInput(unscaledDelta);
    ImGui::NewFrame();
    for (const PanelEntry& p : showing) {
        // Caught per panel, so that the remaining panels are still built and ImGui::Render still
        // closes the frame.
        try {
            p.draw();
        } catch (const std::exception& e) {
            Log::Error(std::string("developer overlay: a panel failed: ") + e.what());
        }
    }
    ImGui::Render();
    s_Drawing = true;
}

void ImGuiLayer::Render(Renderer& renderer) {
    LayerState& s = State();
    if (!s_Drawing || !s.context) return;
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid) return;
    const TextureHandle font = renderer.Resolve(s.fontTexture);
    const float h = float(Screen::height());
    auto point = [h](const ImDrawVert& v) { return Vector2{v.pos.x, h - v.pos.y}; };
    auto white = [&s](const ImDrawVert& v) {
        return v.uv.x == s.whitePixel.x && v.uv.y == s.whitePixel.y;
    };
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vtx = list->VtxBuffer.Data;
        const ImDrawIdx* idx = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;
            const ImVec4 c = cmd.ClipRect;
            if (c.z <= c.x || c.w <= c.y) continue;
            // ImGui's clip is left, top, right, bottom; the renderer's is x, y, width, height from
            // the bottom. With h 1920, (10, 20, 110, 70) becomes (10, 1850, 100, 50).
            renderer.PushClip({c.x, h - c.w, c.z - c.x, c.w - c.y});
            const ImDrawIdx* i = idx + cmd.IdxOffset;
            const ImDrawIdx* end = i + cmd.ElemCount;
            while (i + 3 <= end) {
                const ImDrawVert& a = vtx[cmd.VtxOffset + i[0]];
                const ImDrawVert& b = vtx[cmd.VtxOffset + i[1]];
                const ImDrawVert& cc = vtx[cmd.VtxOffset + i[2]];
                Quad q;
                q.tint = ToColor(a.col);
                // A lone triangle is drawn as a quad whose last two corners coincide.
                const ImDrawVert* d = &cc;
                // ImGui's rectangles and glyphs come as (0,1,2)(0,2,3): one quad for two.
                if (i + 6 <= end && i[3] == i[0] && i[4] == i[2] &&
                    vtx[cmd.VtxOffset + i[5]].col == a.col) {
                    // The second triangle shares the first and third corners, so its last index
                    // supplies the fourth, and six indexes are consumed at once.
                    d = &vtx[cmd.VtxOffset + i[5]];
                    i += 6;
                } else {
                    i += 3;
                }
                q.corners = {point(a), point(b), point(cc), point(*d)};
                q.uvs = {Vector2{a.uv.x, a.uv.y}, Vector2{b.uv.x, b.uv.y},
                         Vector2{cc.uv.x, cc.uv.y}, Vector2{d->uv.x, d->uv.y}};
                const bool plain = white(a) && white(b) && white(cc) && white(*d);
                q.texture = plain ? kNoTexture : font;
                renderer.DrawQuad(q);
            }
            renderer.PopClip();
        }
    }
}

void ImGuiLayer::set_clipboardSink(std::function<void(const std::string&)> sink) {
    State().clipboardSink = std::move(sink);
}

const std::string& ImGuiLayer::clipboard() {
    return State().clipboard;
}

void ImGuiLayer::Copy(const std::string& text) {
    SetClipboard(nullptr, text.c_str());
}

// The clipboard text, its sink and the id counter survive, so an id handed out before is not given
// to a later panel.
void ImGuiLayer::Shutdown() {
    LayerState& s = State();
    if (s.passId) FrameRenderer::RemovePass(s.passId);
    s.passId = 0;
    s.panels.clear();
    if (s.context) ImGui::DestroyContext(s.context);
    s.context = nullptr;
    s.fontTexture.reset();
    s.builtFontSize = 0;
    s.pendingRelease = false;
    s_Drawing = false;
}

}  // namespace engine::devui
