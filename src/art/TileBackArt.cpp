// TileBackArt: a framed panel in the collection's colours with its own motif.
#include "art/TileBackArt.h"

#include <cairo.h>

#include <cmath>
#include <map>

#include "art/CairoCanvas.h"
#include "art/TileBackPictures.h"

namespace art {

namespace {

using engine::Color;
// Paints the backs of the tiles with cairo and keeps each finished texture for the life of the
// program. A name is looked up in one table that gives two colours and a motif number; Paint lays
// down the panel, lets Motif fill its clipped middle, and closes with the frame. Motif first
// offers the number to TileBackPictures and draws a plain pattern itself if that declines.
// Requests for a back go through Variant, which swaps unknown names for the default, recolours,
// and holds the cache. The ivory top is painted apart from all this, also once.
constexpr double W = TileBackArt::kWidth, H = TileBackArt::kHeight;

struct Theme {
    Color base;
    Color accent;
    // Either a value of Motifs or a picture number of TileBackPictures; the two ranges must not
    // overlap, because Motif tries the pictures first.
    int motif;
};

// The plain patterns; the themed pictures (TileBackPictures) number from 100. Every back has a
// pattern or picture of its own, so that none is told from another by colour alone.
using P = TileBackPictures;
// The first seven values are matched in Motif by the bare numbers 0 to 6, so a new pattern belongs
// at the end: one put in earlier would shift those names onto other drawings. kStars has no case
// of its own and is drawn by the default branch.
enum Motifs {
    kLattice,
    kPumpkin,
    kSnow,
    kDiagonal,
    kTrail,
    kSunCloud,
    kShield,
    kStars,
    kDots,
    kBands,
    kChecks,
    kZigzag,
    kWaves,
    kDiamonds,
    kHearts,
    kBolt,
    kMoons,
    kDrops,
    kCrowns,
    kArches,
    kRainbow
};

// Built on the first call and shared by Has, Pattern and Variant, so a row added here is known to
// all three at once. The Default row must stay, since Variant falls back on it without checking
// that it was found.
const std::map<std::string, Theme>& Themes() {
    static const std::map<std::string, Theme> t = {
        {"Default", {Color::FromHex(0x2D6CA8), Color::FromHex(0x9CC8F0), kLattice}},
        {"Halloween", {Color::FromHex(0xE0702A), Color::FromHex(0x3A1F4A), kPumpkin}},
        {"Christmas", {Color::FromHex(0xB8262E), Color::FromHex(0xF4F4F4), kSnow}},
        {"Candy", {Color::FromHex(0xF28DB8), Color::FromHex(0xFFFFFF), kDiagonal}},
        {"Adventurer", {Color::FromHex(0x8A6238), Color::FromHex(0xE8D3A0), kTrail}},
        {"Weather", {Color::FromHex(0x54A8E0), Color::FromHex(0xFFFFFF), kSunCloud}},
        {"Chivalry", {Color::FromHex(0x27366E), Color::FromHex(0xD8B24A), kShield}},
        {"Special", {Color::FromHex(0xC8961E), Color::FromHex(0xFFF0B0), kStars}},
        // Halloween
        {"Classic", {Color::FromHex(0x4A2A5E), Color::FromHex(0xE0702A), kDiamonds}},
        {"Pumpkins", {Color::FromHex(0xE0702A), Color::FromHex(0x3A1F4A), kPumpkin}},
        {"Bats", {Color::FromHex(0x2B1838), Color::FromHex(0x9A5BC4), P::kBats}},
        {"Ghosts", {Color::FromHex(0x6B5B8E), Color::FromHex(0xF4F0FF), P::kGhosts}},
        {"Moonlit", {Color::FromHex(0x1E2A4A), Color::FromHex(0xFFE08A), kMoons}},
        {"Web", {Color::FromHex(0x3A3A3A), Color::FromHex(0xD0D0D0), P::kWeb}},
        {"CandyCorn", {Color::FromHex(0xF5A623), Color::FromHex(0xFFF4D6), kZigzag}},
        // Christmas
        {"Snowflakes", {Color::FromHex(0xB8262E), Color::FromHex(0xF4F4F4), kSnow}},
        {"Trees", {Color::FromHex(0x1F6B35), Color::FromHex(0xB8F0C0), P::kTrees}},
        {"Gifts", {Color::FromHex(0x2E7D32), Color::FromHex(0xE53935), P::kGifts}},
        {"CandyCane", {Color::FromHex(0xF4F4F4), Color::FromHex(0xD32F2F), P::kCanes}},
        {"NorthStar", {Color::FromHex(0x0D2B5C), Color::FromHex(0xFFE08A), P::kNorthStar}},
        {"Holly", {Color::FromHex(0x145A32), Color::FromHex(0xE53935), P::kHolly}},
        {"Bells", {Color::FromHex(0xC99A2E), Color::FromHex(0x8B1A1A), P::kBells}},
        // Candy
        {"Stripes", {Color::FromHex(0xF28DB8), Color::FromHex(0xFFFFFF), kBands}},
        {"Lollipops", {Color::FromHex(0x7E57C2), Color::FromHex(0xFFD1F0), P::kLollipops}},
        {"Sprinkles", {Color::FromHex(0xFFE0EC), Color::FromHex(0xE91E63), P::kSprinkles}},
        {"Donuts", {Color::FromHex(0xA0522D), Color::FromHex(0xFF9EC8), P::kDonuts}},
        {"Hearts", {Color::FromHex(0xE91E63), Color::FromHex(0xFFE0EC), kHearts}},
        {"RainbowSwirl", {Color::FromHex(0xFFFFFF), Color::FromHex(0xFF6F91), P::kSwirl}},
        // Adventurer
        {"TreasureMap", {Color::FromHex(0xC9A66B), Color::FromHex(0x6D4C2E), kTrail}},
        {"Compass", {Color::FromHex(0x37474F), Color::FromHex(0xE8D3A0), P::kCompass}},
        {"Palms", {Color::FromHex(0x2E8B57), Color::FromHex(0xF4E3B2), P::kPalms}},
        {"Gems", {Color::FromHex(0x1B5E5A), Color::FromHex(0x7FFFD4), P::kGems}},
        {"Anchors", {Color::FromHex(0x0D3B66), Color::FromHex(0xF4F4F4), P::kAnchors}},
        {"ShipWheel", {Color::FromHex(0x6D4C2E), Color::FromHex(0xF2C14E), P::kShipWheel}},
        {"JollyFlag", {Color::FromHex(0x1A1A1A), Color::FromHex(0xF4F4F4), P::kSkulls}},
        // Weather
        {"SunnyDay", {Color::FromHex(0x54A8E0), Color::FromHex(0xFFFFFF), kSunCloud}},
        {"Raindrops", {Color::FromHex(0x3D5A80), Color::FromHex(0x98C1D9), kDrops}},
        {"Thunder", {Color::FromHex(0x2F2F4F), Color::FromHex(0xFFD84A), kBolt}},
        {"SnowFall", {Color::FromHex(0x90A4C8), Color::FromHex(0xFFFFFF), kDots}},
        {"Breeze", {Color::FromHex(0x80CBC4), Color::FromHex(0xFFFFFF), kWaves}},
        {"Rainbow", {Color::FromHex(0x87CEEB), Color::FromHex(0xFFFFFF), kRainbow}},
        {"Aurora", {Color::FromHex(0x0B1D3A), Color::FromHex(0x69F0AE), P::kAurora}},
        // Chivalry
        {"Crest", {Color::FromHex(0x27366E), Color::FromHex(0xD8B24A), kShield}},
        {"Swords", {Color::FromHex(0x5A5F6A), Color::FromHex(0xE0E4EA), P::kSwords}},
        {"Crown", {Color::FromHex(0x6A1B9A), Color::FromHex(0xFFD54F), kCrowns}},
        {"Castle", {Color::FromHex(0x6D6D6D), Color::FromHex(0xCFCFCF), P::kCastle}},
        {"Checkers", {Color::FromHex(0x8B1A1A), Color::FromHex(0xF4E3B2), kChecks}},
        {"Banner", {Color::FromHex(0x1565C0), Color::FromHex(0xFFD54F), P::kBunting}},
        // Special
        {"GoldStars", {Color::FromHex(0xC8961E), Color::FromHex(0xFFF0B0), kStars}},
        {"Lattice", {Color::FromHex(0x00695C), Color::FromHex(0xB2DFDB), P::kWeave}},
        {"Coins", {Color::FromHex(0x8D5A00), Color::FromHex(0xFFD54F), P::kCoins}},
        {"Colosseum", {Color::FromHex(0xB5651D), Color::FromHex(0xF6D7A7), kArches}},
        {"Laurel", {Color::FromHex(0x556B2F), Color::FromHex(0xE6D690), P::kLaurel}},
        {"StarsStripes", {Color::FromHex(0x1F3A93), Color::FromHex(0xF4F4F4), P::kFlag}},
        {"Skyline", {Color::FromHex(0x263238), Color::FromHex(0xFFCA28), P::kSkyline}},
        {"Galaxy", {Color::FromHex(0x1A0033), Color::FromHex(0xE1BEE7), P::kGalaxy}},
    };
    return t;
}

// Expects the caller to have set the clip and saved the state: patterns run past the edges, and
// line widths, caps and colours are left as last set.
void Motif(const CairoCanvas& k, const Theme& th) {
    if (TileBackPictures::Draw(k, th.motif, th.base, th.accent)) return;
    cairo_t* cr = k.cr();
    k.SetColor(th.accent.WithAlpha(0.85f));
    switch (th.motif) {
        case 0:  // lattice
            cairo_set_line_width(cr, 5);
            // Starts a full height left of the panel, since a line that begins at x = -128 only
            // reaches x = 0 at the bottom edge. Each step adds one line leaning each way.
            for (double x = -H; x < W + H; x += 28) {
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x + H, H);
                cairo_move_to(cr, x + H, 0);
                cairo_line_to(cr, x, H);
            }
            // One stroke for all the lines, so the crossings are no denser than the rest at this
            // low alpha.
            k.SetColor(th.accent.WithAlpha(0.35f));
            cairo_stroke(cr);
            break;
        case 1:  // pumpkins with faces
            for (int i = 0; i < 3; ++i) {
                const double cx = 50 + i * 78, cy = H / 2 + (i == 1 ? -6 : 6);
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_scale(cr, 1.25, 1.0);
                cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
                // Cairo's restore brings back the scale but keeps the path, so the body is filled
                // as an ellipse with half-axes of 30 and 24, and the face below is placed in plain
                // pixels.
                cairo_restore(cr);
                k.SetColor(Color::FromHex(0xFFB04A));
                cairo_fill(cr);
                k.SetColor(th.accent);
                k.Polygon(cx - 10, cy - 4, 7, 3);
                k.Polygon(cx + 10, cy - 4, 7, 3);
                cairo_fill(cr);
                cairo_rectangle(cr, cx - 12, cy + 8, 24, 5);
                cairo_fill(cr);
            }
            break;
        case 2:  // snowflakes
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int i = 0; i < 4; ++i) {
                const double cx = 38 + i * 60, cy = i % 2 ? 42 : 86;
                for (int s = 0; s < 6; ++s) {
                    const double a = s * M_PI / 3;
                    cairo_move_to(cr, cx, cy);
                    cairo_line_to(cr, cx + 20 * std::cos(a), cy + 20 * std::sin(a));
                }
            }
            cairo_stroke(cr);
            break;
        case 3:  // candy stripes
            // Each stripe is a parallelogram 16 wide that leans right by the full height; the
            // first, from x = -128 at the bottom, has its top at 0 to 16 and so fills the upper
            // left corner.
            for (double x = -H; x < W; x += 36) {
                cairo_move_to(cr, x, H);
                cairo_line_to(cr, x + 16, H);
                cairo_line_to(cr, x + 16 + H, 0);
                cairo_line_to(cr, x + H, 0);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            break;
        case 4:  // a map: dashed trail to a cross
            cairo_set_line_width(cr, 5);
            {
                const double dash[] = {12, 9};
                cairo_set_dash(cr, dash, 2, 0);
            }
            cairo_move_to(cr, 30, 96);
            cairo_curve_to(cr, 90, 20, 150, 120, 200, 44);
            cairo_stroke(cr);
            // Back to solid lines, or the two strokes of the cross would be broken into dashes as
            // well.
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_set_line_width(cr, 8);
            k.SetColor(Color::FromHex(0xB02020));
            cairo_move_to(cr, 192, 30);
            cairo_line_to(cr, 220, 58);
            cairo_move_to(cr, 220, 30);
            cairo_line_to(cr, 192, 58);
            cairo_stroke(cr);
            break;
        case 5: {  // sun and clouds
            k.SetColor(Color::FromHex(0xFFD84A));
            cairo_arc(cr, 60, 50, 24, 0, 2 * M_PI);
            cairo_fill(cr);
            k.SetColor(th.accent);
            const double clouds[2][2] = {{150, 70}, {200, 52}};
            for (const auto& c : clouds) {
                // Without a new sub-path cairo would join the last point of one circle to the
                // start of the next with a straight line. The circles run the same way round, so
                // under the default winding rule their overlaps stay filled and merge into one
                // cloud.
                cairo_new_sub_path(cr);
                cairo_arc(cr, c[0], c[1], 18, 0, 2 * M_PI);
                cairo_new_sub_path(cr);
                cairo_arc(cr, c[0] + 20, c[1] + 4, 14, 0, 2 * M_PI);
                cairo_new_sub_path(cr);
                cairo_arc(cr, c[0] - 20, c[1] + 6, 12, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            break;
        }
        case 6:  // a shield with a cross
            cairo_move_to(cr, W / 2 - 30, 24);
            cairo_line_to(cr, W / 2 + 30, 24);
            cairo_line_to(cr, W / 2 + 30, 62);
            cairo_curve_to(cr, W / 2 + 30, 88, W / 2, 104, W / 2, 104);
            cairo_curve_to(cr, W / 2, 104, W / 2 - 30, 88, W / 2 - 30, 62);
            cairo_close_path(cr);
            cairo_fill(cr);
            k.SetColor(th.base);
            cairo_rectangle(cr, W / 2 - 5, 32, 10, 62);
            cairo_rectangle(cr, W / 2 - 22, 52, 44, 10);
            cairo_fill(cr);
            break;
        case kDots:
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 9; ++col) {
                    cairo_new_sub_path(cr);
                    // Odd rows shift by 14, half the spacing of 28, so their dots sit between
                    // those of the rows above and below.
                    cairo_arc(cr, 22 + col * 28 + (row % 2) * 14, 22 + row * 28, 7, 0, 2 * M_PI);
                }
            cairo_fill(cr);
            break;
        case kBands:
            for (int i = 0; i < 4; ++i) cairo_rectangle(cr, 0, 14 + i * 28, W, 13);
            cairo_fill(cr);
            break;
        case kChecks:
            for (int row = 0; row < 5; ++row)
                for (int col = row % 2; col < 10; col += 2)
                    cairo_rectangle(cr, col * 26, row * 26, 26, 26);
            cairo_fill(cr);
            break;
        case kZigzag:
            cairo_set_line_width(cr, 8);
            for (int row = 0; row < 3; ++row) {
                const double y = 30 + row * 34;
                cairo_move_to(cr, 0, y);
                // The number of the step, x / 24, picks the peak: even steps go 12 below the row's
                // middle line, odd ones 12 above.
                for (double x = 0; x <= W; x += 24)
                    cairo_line_to(cr, x, y + ((int(x / 24) % 2) ? -12 : 12));
            }
            cairo_stroke(cr);
            break;
        case kWaves:
            cairo_set_line_width(cr, 7);
            for (int row = 0; row < 4; ++row) {
                const double y = 24 + row * 26;
                cairo_move_to(cr, 0, y);
                // Each 40 pixel wave leaves its end in the direction (10, -14) and the next sets
                // out the same way, so the joints are smooth. The last begins at 240 and runs to
                // 280, past the edge.
                for (double x = 0; x < W; x += 40)
                    cairo_curve_to(cr, x + 10, y - 14, x + 30, y + 14, x + 40, y);
            }
            cairo_stroke(cr);
            break;
        case kDiamonds:
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 6; ++col) {
                    const double cx = 24 + col * 42 + (row % 2) * 21, cy = 26 + row * 38;
                    cairo_move_to(cr, cx, cy - 16);
                    cairo_line_to(cr, cx + 12, cy);
                    cairo_line_to(cr, cx, cy + 16);
                    cairo_line_to(cr, cx - 12, cy);
                    cairo_close_path(cr);
                }
            cairo_fill(cr);
            break;
        case kHearts:
            for (int i = 0; i < 4; ++i) {
                const double cx = 38 + i * 60, cy = H / 2 + (i % 2 ? -14 : 14);
                cairo_move_to(cr, cx, cy + 18);
                cairo_curve_to(cr, cx - 30, cy - 2, cx - 14, cy - 26, cx, cy - 10);
                cairo_curve_to(cr, cx + 14, cy - 26, cx + 30, cy - 2, cx, cy + 18);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            break;
        case kBolt:
            for (int i = 0; i < 3; ++i) {
                const double x = 50 + i * 78;
                cairo_move_to(cr, x + 10, 18);
                cairo_line_to(cr, x - 14, 68);
                cairo_line_to(cr, x + 2, 68);
                cairo_line_to(cr, x - 10, 110);
                cairo_line_to(cr, x + 20, 54);
                cairo_line_to(cr, x + 4, 54);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            break;
        case kMoons:
            for (int i = 0; i < 3; ++i) {
                const double cx = 50 + i * 78, cy = H / 2 + (i == 1 ? -8 : 8);
                cairo_arc(cr, cx, cy, 26, 0, 2 * M_PI);
                cairo_arc_negative(cr, cx + 12, cy - 6, 22, 2 * M_PI, 0);
                cairo_fill(cr);
            }
            break;
        case kDrops:
            for (int i = 0; i < 6; ++i) {
                const double cx = 26 + i * 41, cy = i % 2 ? 44 : 80;
                cairo_move_to(cr, cx, cy - 22);
                cairo_curve_to(cr, cx + 18, cy, cx + 14, cy + 16, cx, cy + 16);
                cairo_curve_to(cr, cx - 14, cy + 16, cx - 18, cy, cx, cy - 22);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            break;
        case kCrowns:
            for (int i = 0; i < 3; ++i) {
                const double x = 22 + i * 76, y = 44;
                cairo_move_to(cr, x, y + 44);
                cairo_line_to(cr, x, y);
                cairo_line_to(cr, x + 16, y + 20);
                cairo_line_to(cr, x + 30, y - 6);
                cairo_line_to(cr, x + 44, y + 20);
                cairo_line_to(cr, x + 60, y);
                cairo_line_to(cr, x + 60, y + 44);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            break;
        case kArches:
            for (int i = 0; i < 5; ++i) {
                const double x = 16 + i * 46;
                cairo_move_to(cr, x, H - 14);
                cairo_line_to(cr, x, 56);
                // With y pointing down, the arc from pi to 2 pi passes over the top. It begins at
                // x and ends at x + 34, exactly on the two posts, so no extra joining line
                // appears.
                cairo_arc(cr, x + 17, 56, 17, M_PI, 2 * M_PI);
                cairo_line_to(cr, x + 34, H - 14);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            break;
        case kRainbow: {
            const uint32_t bands[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA};
            cairo_set_line_width(cr, 9);
            for (int i = 0; i < 6; ++i) {
                k.SetColor(Color::FromHex(bands[i]));
                cairo_new_sub_path(cr);
                // Radii go from 100 down to 55 in steps of 9, the same as the line width, so the
                // bands touch without gap or overlap. The centre lies 10 pixels below the panel.
                cairo_arc(cr, W / 2, H + 10, 100 - i * 9, M_PI, 2 * M_PI);
                cairo_stroke(cr);
            }
            break;
        }
        // Reached by kStars and by a number that neither the pictures nor the cases above know.
        default:  // stars
            for (int i = 0; i < 5; ++i) {
                k.Polygon(30 + i * 49, i % 2 ? 44 : 84, 17, 5, 7);
                cairo_fill(cr);
            }
            break;
    }
}

void Paint(const CairoCanvas& k, const Theme& th) {
    cairo_t* cr = k.cr();
    k.RoundedRect(0, 0, W, H, 16);
    k.FillShaded(Shade(th.base, -0.15f), Shade(th.base, 0.2f), th.base, 0);
    cairo_save(cr);
    k.RoundedRect(10, 10, W - 20, H - 20, 10);
    // cairo_clip uses up the path and holds until the restore after Motif, which also undoes any
    // line width, cap or dash the motif left set.
    cairo_clip(cr);
    Motif(k, th);
    cairo_restore(cr);
    // A 4 pixel line centred on an inset of 8 covers 6 to 10, so its inner edge meets the motif's
    // clip at 10.
    k.RoundedRect(8, 8, W - 16, H - 16, 10);
    k.SetColor(Shade(th.accent, 0.1f).WithAlpha(0.9f));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

std::shared_ptr<const engine::Texture2D> Draw(const std::string& name, const Theme& th) {
    // The theme is captured by value, so the painter keeps its own copy of the caller's colours.
    // The texture is named from the back, such as back_Candy.
    return CairoCanvas::Painted(TileBackArt::kWidth, TileBackArt::kHeight, "back_" + name,
                                [th](const CairoCanvas& k) { Paint(k, th); });
}

}  // namespace

// A fixed list of eight, shorter than the table: Has, Pattern and Get also accept the single
// designs such as Bats or Crest. It is not derived from the table, so a new collection has to be
// added in both.
const std::vector<std::string>& TileBackArt::Names() {
    static const std::vector<std::string> n = {"Default",    "Halloween", "Christmas", "Candy",
                                               "Adventurer", "Weather",   "Chivalry",  "Special"};
    return n;
}

bool TileBackArt::Has(const std::string& name) {
    return Themes().count(name) > 0;
}

int TileBackArt::Pattern(const std::string& name) {
    const auto it = Themes().find(name);
    // -1 marks an unknown name because 0 is a real pattern, the lattice.
    return it == Themes().end() ? -1 : it->second.motif;
}

std::shared_ptr<const engine::Texture2D> TileBackArt::Get(const std::string& name) {
    return Variant(name, 0);
}

// Only the texture is set; the rest of the sprite keeps its defaults. The name goes through Get,
// so an unknown one shows the default back.
engine::Sprite TileBackArt::Icon(const std::string& name) {
    engine::Sprite sprite;
    sprite.texture = Get(name);
    return sprite;
}

std::shared_ptr<const engine::Texture2D> TileBackArt::Variant(const std::string& name, int index) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<const engine::Texture2D>> cache;
    const auto& themes = Themes();
    auto it = themes.find(name);
    if (it == themes.end()) it = themes.find("Default");
    index = std::max(0, index);
    // The key uses the name found, not the name asked for, so unknown names share the Default
    // entry. A new pair starts as an empty pointer, which is what the test below looks for, and
    // the reference stays good because map entries do not move.
    auto& slot = cache[{it->first, index}];
    if (!slot) {
        // A copy, so the recolouring below never reaches the shared table. One turn moves the
        // channels round by one: index 1 of Default takes 0x2D6CA8 to 0x6CA82D. The accent stays
        // as it is.
        Theme th = it->second;
        // Variants turn the base colour round the colour wheel (a cheap hue step).
        for (int i = 0; i < index % 6; ++i) th.base = {th.base.g, th.base.b, th.base.r, 1};
        // From 6 on the turns begin again and the base is also shaded by 0.25, so 7 has the turn
        // of 1 in another tone.
        if (index >= 6) th.base = Shade(th.base, 0.25f);
        // Index 0 has no suffix; index 2 of Candy becomes Candy_2, so each variant has a texture
        // name of its own.
        slot = Draw(it->first + (index ? "_" + std::to_string(index) : ""), th);
    }
    return slot;
}

// The lambda runs on the first call only, and the static pointer keeps the texture alive from then
// on. It does not go through the themes or Variant's cache.
std::shared_ptr<const engine::Texture2D> TileBackArt::Top() {
    static std::shared_ptr<const engine::Texture2D> top = [] {
        CairoCanvas k(kWidth, kHeight);
        cairo_t* cr = k.cr();
        k.RoundedRect(0, 0, W, H, 14);
        k.FillShaded(Color::FromHex(0xFBF7EC), Color::FromHex(0xEDE4CF), Color::FromHex(0xD8CCB0),
                     3);
        // The groove between the two halves, with a brass pin.
        cairo_set_line_width(cr, 3);
        k.SetColor(Color::FromHex(0xB9AB8C));
        cairo_move_to(cr, W / 2, 12);
        cairo_line_to(cr, W / 2, H - 12);
        cairo_stroke(cr);
        // Painted after the groove so that the pin covers its middle. The stroke has emptied the
        // path, so the arc starts without a joining line.
        cairo_arc(cr, W / 2, H / 2, 6, 0, 2 * M_PI);
        k.SetColor(Color::FromHex(0xC9A24A));
        cairo_fill(cr);
        return k.ToTexture("tile_top");
    }();
    return top;
}

}  // namespace art
