// FrameRenderer: the order of the passes.
#include "platform/render/FrameRenderer.h"

#include <utility>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/WorldPass.h"
#include "platform/ui/UIRenderer.h"

namespace engine {

namespace {
// Draws the world, then the canvases, then the added passes, which live in one process-wide list
// under the ids that AddPass hands out.
struct Entry {
    int id;
    FrameRenderer::Pass pass;
};
std::vector<Entry>& Passes() {
    static std::vector<Entry> passes;
    return passes;
}
// Raised before use, so the first id is 1.
int s_NextId = 0;
}  // namespace

int FrameRenderer::AddPass(Pass pass) {
    Passes().push_back({++s_NextId, std::move(pass)});
    return s_NextId;
}

void FrameRenderer::RemovePass(int id) {
    std::erase_if(Passes(), [id](const Entry& e) { return e.id == id; });
}

void FrameRenderer::Render(Scene& scene, Renderer& renderer, bool laidOut) {
    renderer.BeginFrame(clearColor);
    WorldPass::Draw(scene, renderer);
    ui::UIRenderer::DrawCanvases(renderer, laidOut);
    // A copy: a pass may add or remove passes.
    const std::vector<Entry> passes = Passes();
    // A pass removed by an earlier one still runs this frame, and one added now first runs in the
    // next.
    for (const Entry& e : passes) e.pass(scene, renderer);
}

}  // namespace engine
