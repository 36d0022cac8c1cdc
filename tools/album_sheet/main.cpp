// Renders every album picture and its pieces to PNG sheets, so that an artist can look at them
// all at once: album_pictures.png (every finished picture, in album order, six to a row) and one
// album_NN_<drawing>.png per picture (the finished picture, then each piece as printed and as
// its ghosted outline, cut to the piece's own bounds and placed where it sits).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>

#include "art/AlbumArt.h"
#include "meta/AlbumCatalogue.h"
#include "platform/json/JsonAsset.h"
#include "platform/render/PngFile.h"

namespace {

void Fill(engine::PixelBuffer& out, int x0, int y0, int w, int h, uint32_t rgb) {
    for (int y = std::max(0, y0); y < std::min(out.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(out.width, x0 + w); ++x) {
            uint8_t* d = out.At(x, y);
            d[0] = (rgb >> 16) & 0xff;
            d[1] = (rgb >> 8) & 0xff;
            d[2] = rgb & 0xff;
            d[3] = 255;
        }
}

// Straight-alpha "over" onto an opaque sheet.
void Blit(engine::PixelBuffer& out, const engine::PixelBuffer& src, int x0, int y0) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const int tx = x0 + x, ty = y0 + y;
            if (tx < 0 || ty < 0 || tx >= out.width || ty >= out.height) continue;
            const uint8_t* s = src.At(x, y);
            uint8_t* d = out.At(tx, ty);
            const int a = s[3];
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>((s[c] * a + d[c] * (255 - a)) / 255);
        }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders the album pictures and their pieces to PNG sheets"};
    std::string assets = DOMINO_ASSETS_DIR;
    std::string out = ".";
    int size = 256;
    app.add_option("--assets", assets, "the assets folder holding Albums.json");
    app.add_option("--out", out, "the folder the sheets go to");
    app.add_option("--size", size, "pixels per picture")->check(CLI::Range(32, 1024));
    CLI11_PARSE(app, argc, argv);

    const auto pictures = Kavro::AlbumCatalogue::Read(
        engine::JsonAsset::OpenFile(assets + "/Albums.json"), &art::AlbumArt::HasDrawing);
    if (pictures.empty()) {
        std::fprintf(stderr, "no pictures in %s/Albums.json\n", assets.c_str());
        return 1;
    }
    constexpr int kGap = 16, kPerRow = 6;
    const int rows = (static_cast<int>(pictures.size()) + kPerRow - 1) / kPerRow;
    engine::PixelBuffer sheet(kPerRow * (size + kGap) + kGap, rows * (size + kGap) + kGap);
    Fill(sheet, 0, 0, sheet.width, sheet.height, 0x3b2a14);
    int index = 0;
    for (const Kavro::AlbumPictureInfo& info : pictures) {
        const int col = index % kPerRow, row = index / kPerRow;
        Blit(sheet, art::AlbumArt::Whole(info.drawing, info.pieces, size),
             kGap + col * (size + kGap), kGap + row * (size + kGap));
        std::printf("%2d  id %2d  %-20s %zu pieces\n", index, info.id, info.title.c_str(),
                    info.pieces.size());

        // The picture's own sheet: the whole, then every piece printed (top) and ghosted.
        const auto images = art::AlbumArt::Render(info.drawing, info.pieces, size);
        const int columns = 1 + static_cast<int>(images.pieces.size());
        engine::PixelBuffer own(columns * (size + kGap) + kGap, 2 * (size + kGap) + kGap);
        Fill(own, 0, 0, own.width, own.height, 0xfff6e2);
        Blit(own, art::AlbumArt::Whole(info.drawing, info.pieces, size), kGap, kGap);
        for (size_t k = 0; k < images.pieces.size(); ++k) {
            const int x = kGap + static_cast<int>(k + 1) * (size + kGap);
            Fill(own, x, kGap, size, size, 0xffffff);
            Fill(own, x, 2 * kGap + size, size, size, 0xffffff);
            const auto& piece = images.pieces[k];
            Blit(own, piece.fill, x + piece.x, kGap + piece.y);
            Blit(own, piece.outline, x + piece.x, 2 * kGap + size + piece.y);
        }
        char name[160];
        std::snprintf(name, sizeof name, "%s/album_%02d_%s.png", out.c_str(), info.id,
                      info.drawing.c_str());
        if (!engine::PngFile::Write(own, name)) return 1;
        ++index;
    }
    const std::string path = out + "/album_pictures.png";
    if (!engine::PngFile::Write(sheet, path)) return 1;
    std::printf("%s\n", path.c_str());
    return 0;
}
