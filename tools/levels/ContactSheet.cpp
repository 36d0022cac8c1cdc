// Every thumbnail shares one scale, so that a level's size reads against its neighbours'.
#include "ContactSheet.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "DifficultyCurve.h"
#include "Layouts.h"
#include "art/CairoCanvas.h"
#include "platform/render/PngFile.h"

namespace levels {

namespace {

using engine::Color;

// Bottom layer darkest; the top of a deep board nearly white.
const Color kLayerColors[] = {{0.17f, 0.22f, 0.36f, 1}, {0.33f, 0.45f, 0.66f, 1},
                              {0.55f, 0.69f, 0.87f, 1}, {0.77f, 0.86f, 0.96f, 1},
                              {0.96f, 0.97f, 1.00f, 1}, {1.00f, 0.96f, 0.74f, 1},
                              {1.00f, 0.89f, 0.45f, 1}};
// Unlike the layer palette, these four keep one hue at any height. The bread colour is only a base
// that DrawTile shades by layer and for the marks on the loaf, while the ink serves outlines and
// text alike.
const Color kDoor{0.78f, 0.20f, 0.16f, 1};
const Color kBread{0.84f, 0.62f, 0.32f, 1};
const Color kInk{0.12f, 0.12f, 0.14f, 1};
const Color kRest{0.16f, 0.55f, 0.25f, 1};

// Pixels per grid step: the whole frame fits a thumbnail.
constexpr double kPixelsPerStep = 6.4;

// Draws one tile with (cx, cy) as the thumbnail's centre. Tile x and z are in grid steps; z is
// subtracted because cairo's y axis points down. Tiles drawn later cover earlier ones, so the
// caller passes them bottom layer first.
void DrawTile(const art::CairoCanvas& canvas, const Kavro::LevelTileData& t, double cx, double cy) {
    cairo_t* cr = canvas.cr();
    const int layerCount = static_cast<int>(std::size(kLayerColors));
    // Bread keeps its own hue and changes shade with height until layer 5, where the amount stays
    // at -0.40. Other tiles index the palette, and the clamp lets layers past its seven colours
    // reuse the last one: layer 9 takes entry 6.
    const Color fill = t.type == Kavro::DominoType::Bread
                           ? art::Shade(kBread, -0.08f * std::min(t.layer, 5))
                           : kLayerColors[std::clamp(t.layer, 0, layerCount - 1)];
    const double k = kPixelsPerStep;
    // A tile spans 4 by 2 grid steps. Taking off 1.2 pixels gives 24.4 by 11.6, which leaves a
    // thin gap between tiles that touch on the board.
    const double len = 4 * k - 1.2, wid = 2 * k - 1.2;
    cairo_save(cr);
    // Upper layers sit a little higher on the sheet, as on a board seen from the front.
    cairo_translate(cr, cx + t.x * k, cy - t.z * k - t.layer * 1.2);
    // Rotating after the move turns the tile about its own centre. Everything below is in the
    // tile's own frame, so the door leaf and bread marks turn with it.
    cairo_rotate(cr, t.rotation * M_PI / 180.0);
    canvas.RoundedRect(-len / 2, -wid / 2, len, wid, 1.5);
    canvas.SetColor(fill);
    // The path is kept for the outline stroke that follows; a plain fill would clear it.
    cairo_fill_preserve(cr);
    canvas.SetColor(kInk);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    if (t.door) {
        // The leaf over one half of the tile.
        canvas.SetColor(kDoor);
        // Runs from 10.7 to 1.0 pixels left of the tile's centre, so the leaf stays within its
        // half and the tile's fill shows around it.
        cairo_rectangle(cr, -len / 2 + 1.5, -wid / 2 + 1.5, len / 2 - 2.5, wid - 3);
        cairo_fill(cr);
    }
    if (t.type == Kavro::DominoType::Bread) {
        canvas.SetColor(art::Shade(kBread, 0.45f));
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, -len / 4, -wid / 2 + 2);
        cairo_line_to(cr, -len / 4, wid / 2 - 2);
        cairo_move_to(cr, len / 4, -wid / 2 + 2);
        cairo_line_to(cr, len / 4, wid / 2 - 2);
        cairo_stroke(cr);
    }
    // Drops this tile's move, turn and line width; without it they would add up from tile to tile.
    cairo_restore(cr);
}

// Writes in the colour set last on the canvas, so callers set it first. (x, y) is the left end of
// the baseline, not the top corner.
void Text(const art::CairoCanvas& canvas, double x, double y, double size, bool bold,
          const std::string& text) {
    cairo_t* cr = canvas.cr();
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// Draws one cell whose top left corner is (x0, y0): frame, heading, thumbnail, then two lines of
// figures at the foot.
void DrawEntry(const art::CairoCanvas& canvas, const SheetEntry& e, double x0, double y0) {
    cairo_t* cr = canvas.cr();
    const double w = ContactSheet::kCellWidth, h = ContactSheet::kCellHeight;
    // Follows from the level's number alone, so an unmeasured level can still be marked as rest.
    const bool rest = DifficultyCurve::IsRest(e.level);
    canvas.RoundedRect(x0 + 4, y0 + 4, w - 8, h - 8, 8);
    canvas.SetColor(rest ? Color{0.90f, 0.96f, 0.90f, 1} : Color{0.97f, 0.96f, 0.93f, 1});
    cairo_fill_preserve(cr);
    canvas.SetColor(rest ? kRest : Color{0.75f, 0.73f, 0.68f, 1});
    cairo_set_line_width(cr, rest ? 2.5 : 1.0);
    cairo_stroke(cr);

    canvas.SetColor(kInk);
    Text(canvas, x0 + 14, y0 + 28, 19, true, std::to_string(e.level));
    Text(canvas, x0 + 58, y0 + 28, 16, false, e.data.shape);
    if (rest) {
        canvas.SetColor(kRest);
        Text(canvas, x0 + w - 52, y0 + 28, 14, true, "rest");
    }

    // Sorting pointers leaves the level's own tile order untouched and copies no tile data. The
    // stable sort keeps that order within a layer, so the same level gives the same picture each
    // time.
    std::vector<const Kavro::LevelTileData*> tiles;
    for (const auto& t : e.data.tiles) tiles.push_back(&t);
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const auto* a, const auto* b) { return a->layer < b->layer; });
    // The heading takes 40 pixels and the figures 50, which leaves a band of 240; its middle is
    // 160 below the cell's top.
    const double cx = x0 + w / 2, cy = y0 + 40 + (h - 40 - 50) / 2.0;
    for (const auto* t : tiles) DrawTile(canvas, *t, cx, cy);

    // Counts distinct layer numbers, not the highest one, so a level with tiles on layers 0 and 2
    // alone shows 2.
    std::set<int> layers;
    int doors = 0, bread = 0;
    for (const auto& t : e.data.tiles) {
        layers.insert(t.layer);
        doors += t.door;
        bread += t.type == Kavro::DominoType::Bread;
    }
    char line[128];
    // A loaf is two tiles, so 8 bread tiles are shown as 4.
    std::snprintf(line, sizeof line, "%zu tiles, %zu layers, %d doors, %d bread",
                  e.data.tiles.size(), layers.size(), doors, bread / 2);
    canvas.SetColor(kInk);
    Text(canvas, x0 + 14, y0 + h - 34, 12.5, false, line);
    // The test for plays also guards the division. Shares are rounded to whole percents: 37 wins
    // in 60 plays show as 62%.
    const auto& d = e.data.difficulty;
    if (d.botPlays > 0)
        std::snprintf(line, sizeof line, "bot wins %d%%  (curve %d%%)",
                      static_cast<int>(std::lround(100.0 * d.botWins / d.botPlays)),
                      static_cast<int>(std::lround(100 * DifficultyCurve::Target(e.level))));
    else
        std::snprintf(line, sizeof line, "not measured");
    canvas.SetColor(rest ? kRest : kInk);
    Text(canvas, x0 + 14, y0 + h - 16, 13.5, true, line);
}

}  // namespace

// Drawing is a separate call so that its canvas has gone out of scope before the fonts are
// released; cairo's static data may be reset only when no cairo objects are in use.
bool ContactSheet::Render(const std::vector<SheetEntry>& entries, const std::string& title,
                          const std::string& path) {
    const bool written = Draw(entries, title, path);
    ReleaseFonts();
    return written;
}

bool ContactSheet::Draw(const std::vector<SheetEntry>& entries, const std::string& title,
                        const std::string& path) {
    // Rounds up to whole rows, with one row even for an empty list. 23 entries make 3 rows, a
    // sheet of 2500 by 1046 pixels.
    const int rows = std::max(1, (static_cast<int>(entries.size()) + kColumns - 1) / kColumns);
    art::CairoCanvas canvas(kColumns * kCellWidth, kHeader + rows * kCellHeight);
    cairo_t* cr = canvas.cr();
    canvas.SetColor({0.86f, 0.84f, 0.80f, 1});
    cairo_paint(cr);
    canvas.SetColor(kInk);
    Text(canvas, 16, 38, 26, true, title);
    Text(canvas, 520, 38, 15, false,
         "layers dark (bottom) to light (top); red half = door leaf; tan = bread; green = rest "
         "level");
    // Fills row by row. Both index operations are on integers, before the cast: entry 23 lands in
    // column 3, row 2, at x 750, y 716.
    for (size_t k = 0; k < entries.size(); ++k)
        DrawEntry(canvas, entries[k], static_cast<double>(k % kColumns) * kCellWidth,
                  kHeader + static_cast<double>(k / kColumns) * kCellHeight);
    return engine::PngFile::Write(canvas.Pixels(), path);
}

// Acts on the whole process, so no other cairo or fontconfig object may be in use when this runs.
void ContactSheet::ReleaseFonts() {
    // The font caches of cairo and fontconfig live as long as the process unless let go: the
    // next sheet finds its fonts again.
    cairo_debug_reset_static_data();
    // Comes after the cairo reset, since cairo's font cache can still hold fontconfig objects
    // until then.
    FcFini();
}

}  // namespace levels
