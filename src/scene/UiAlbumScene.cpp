// The album view in the home screen: a cream card with the picture's title, the strip of
// pictures behind a clipping window (each picture's pieces, their ghosted outlines, the blur and
// band of a locked picture, the percentage label), the progress badge shown at home, the
// printing stage (the hold-to-print button and the ink count), the picture arrows, the continue
// and next-picture buttons, the mascot, the flying tiles and sparkles, and the album's own
// chest panel. A picture's art is drawn when it comes near the window and let go when it is
// far from it.
#include <memory>
#include <string>

#include "anim/SpineAnimOT.h"
#include "art/AlbumArt.h"
#include "art/CairoCanvas.h"
#include "art/UiArt.h"
#include "board/HoldingButton.h"
#include "board/HoldingPressButton.h"
#include "meta/AlbumCatalogue.h"
#include "meta/AlbumData.h"
#include "meta/AlbumManager.h"
#include "meta/ClaimBonusRewardPanel.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/SkeletonPicture.h"
#include "platform/ui/Text.h"
#include "scene/UiAlbumParts.h"
#include "scene/UiLook.h"
#include "scene/UiSkeletons.h"
#include "ui/ScreenHome.h"

namespace scene {

using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

namespace {

// Side of a picture on screen, in UI units. BuildPicture lays the strip out with it, and
// AddAlbumView hands the same value to the manager along with kSpacing, so a change here reaches
// both.
constexpr float kPictureSize = 760.0f;
constexpr float kSpacing = 80.0f;
// Side in pixels of the square a picture is drawn at. DrawPicture stretches it to kPictureSize, so
// 512 pixels cover 760 units, about 1.48 units a pixel. A larger value gives sharper art and takes
// more texture memory.
constexpr int kArtPixels = 512;
// White with zero alpha, worn by a piece image that has no sprite. DrawPicture turns it to kWhite
// once the sprite is in.
constexpr engine::Color kClear{1, 1, 1, 0};

// What is needed to draw a picture some time after its nodes were built. The slots live in one
// vector shared by the manager's prepareArt and releaseArt callbacks.
struct PictureSlot {
    Kavro::AlbumPictureInfo info;
    engine::Ref<Kavro::AlbumData> album;
    engine::Ref<engine::ui::Image> blur;
    // True between DrawPicture and ReleasePicture, so that a repeated call of either one does
    // nothing.
    bool drawn = false;
};

// Keeps a decorative image from catching pointer input meant for what lies behind it. It edits the
// node's own Image, not those of its children.
void NoRaycast(UINode& n) {
    n.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
}

// One picture of the strip; its pieces get their art in DrawPicture.
Kavro::AlbumData* BuildPicture(engine::Transform* strip, const Kavro::AlbumPictureInfo& info,
                               int index, PictureSlot& slot) {
    UINode root = UIBuilder::Panel(strip, "Picture" + std::to_string(info.id));
    // Pictures sit side by side with a step of 760 + 80 = 840, measured from the strip's centre:
    // index 0 at x = 0, index 2 at x = 1680. Moving the strip by -840 therefore brings the next
    // picture to the middle.
    root.Anchor(AnchorPreset::Center)
        .Size(kPictureSize, kPictureSize)
        .Pos(static_cast<float>(index) * (kPictureSize + kSpacing), 0);
    auto* album = root.Add<Kavro::AlbumData>();
    album->idAlbum = info.id;
    album->nameAlbum = info.title;
    UINode paper = UIBuilder::Image(root, "Paper", kWhite);
    paper.Stretch();
    NoRaycast(paper);
    // Fills and outlines get a parent each, so that all outlines are drawn over all fills. Under a
    // shared parent a later piece's fill could cover an earlier piece's outline.
    UINode fills = UIBuilder::Panel(root, "Pieces");
    fills.Stretch();
    UINode outlines = UIBuilder::Panel(root, "Outlines");
    outlines.Stretch();
    // The order of info.pieces has to be kept in listPiece, since DrawPicture matches sprites to
    // pieces by position.
    for (size_t k = 0; k < info.pieces.size(); ++k) {
        UINode fill = UIBuilder::Image(fills, "Piece" + std::to_string(k), kClear);
        fill.Anchor(AnchorPreset::Center).Size(1, 1);
        fill.Edit<engine::ui::Image>([](auto& i) {
            i.raycastTarget = false;
            // With a vertical fill from the top and an amount of 0, the piece stays unseen even
            // after DrawPicture makes it white. It appears from the top downwards as the amount
            // rises towards 1.
            i.type = engine::ui::Image::Type::Filled;
            i.fillMethod = engine::ui::Image::FillMethod::Vertical;
            i.fillOrigin = engine::ui::Image::Top;
            i.fillAmount = 0;
        });
        UINode outline = UIBuilder::Image(outlines, "Outline" + std::to_string(k), kClear);
        outline.Anchor(AnchorPreset::Center).Size(1, 1);
        NoRaycast(outline);
        // The two values go to the fields of AlbumPiece by order, outline first. Both are images,
        // so swapping them would still compile and would give the outline the fill's part.
        album->listPiece.push_back(
            {outline.Get<engine::ui::Image>(), fill.Get<engine::ui::Image>()});
    }
    UINode blur = UIBuilder::Image(root, "lockBlurObj", kWhite);
    blur.Stretch();
    NoRaycast(blur);
    slot.blur = blur.Get<engine::ui::Image>();
    album->lockBlurObj = blur.gameObject();
    UINode band = UIBuilder::Image(root, "lockBandObj", kWhite, art::UiArt::Ribbon());
    // 760 + 60 = 820 is also the width of the clipping window, so the band of the picture in the
    // middle runs from one edge of the window to the other.
    band.Anchor(AnchorPreset::Center).Size(kPictureSize + 60, 150);
    NoRaycast(band);
    Label(band, "Text", "Finish the picture before", 44, kWhite).Stretch(40, 20, 40, 20);
    album->lockBandObj = band.gameObject();
    UINode label = Panel(root, "titlePercentage", kBar, Shade(kBar, 0.2f), Shade(kBar, 0.5f));
    label.Anchor(AnchorPreset::Center).Size(150, 70);
    NoRaycast(label);
    UINode text = Label(label, "Text", "0%", 40, kWhite);
    text.Stretch();
    album->titlePercentageRect = label.rect();
    album->titlePercentageTMP = text.Get<engine::ui::Text>();
    // A copy, because the catalogue list in AddAlbumView is a local that may be gone by the time
    // the picture is drawn.
    slot.info = info;
    slot.album = album;
    return album;
}

// Draws a picture's pieces into textures and lays each piece where it sits in the picture.
void DrawPicture(PictureSlot& slot) {
    // Asking again for a picture that is already drawn costs nothing, and a slot without an album
    // is skipped.
    if (slot.drawn || !slot.album) return;
    slot.drawn = true;
    const art::AlbumArt::PictureSprites sprites =
        art::AlbumArt::Sprites(slot.info.drawing, slot.info.pieces, kArtPixels);
    const float scale = kPictureSize / static_cast<float>(kArtPixels);
    Kavro::AlbumData& album = *slot.album;
    // Stops at the shorter of the two lists, so a piece that got no sprites keeps its clear
    // images.
    for (size_t k = 0; k < album.listPiece.size() && k < sprites.pieces.size(); ++k) {
        const auto& s = sprites.pieces[k];
        const float w = static_cast<float>(s.width) * scale;
        const float h = static_cast<float>(s.height) * scale;
        // Turns the piece's box, counted in pixels from the top left with y down, into a position
        // from the picture's centre with y up. For x = 128, y = 64, width 128 and height 64 the
        // size becomes 190 by 95. The middle of the box, 192 and 96 in pixels, scales to 285 and
        // 142.5, which gives 285 - 380 = -95 and 380 - 142.5 = 237.5.
        const engine::Vector2 at{
            (static_cast<float>(s.x) + s.width / 2.0f) * scale - kPictureSize / 2.0f,
            kPictureSize / 2.0f - (static_cast<float>(s.y) + s.height / 2.0f) * scale};
        // Fill and outline get the same box so that they line up. The sizes are held at 1 or more,
        // so a very thin piece does not collapse to nothing.
        for (const auto& image : {album.listPiece[k].mainImg, album.listPiece[k].outLineImg}) {
            if (!image) continue;
            auto* rect = image->GetComponent<engine::ui::RectTransform>();
            rect->set_sizeDelta({std::max(w, 1.0f), std::max(h, 1.0f)});
            rect->set_anchoredPosition(at);
        }
        if (album.listPiece[k].mainImg) album.listPiece[k].mainImg->sprite = s.fill;
        if (album.listPiece[k].outLineImg) album.listPiece[k].outLineImg->sprite = s.outline;
        // The colour comes after the sprites, because a white image without one would show as a
        // plain rectangle.
        for (const auto& image : {album.listPiece[k].mainImg, album.listPiece[k].outLineImg})
            if (image) image->color = kWhite;
    }
    if (slot.blur) slot.blur->sprite = sprites.blurred;
    // Runs once the sprites, boxes and colours are in place, and again whenever a released picture
    // is drawn anew.
    album.LoadData();
}

// The textures go with the last sprite that shows them; the layout stays for the next drawing.
void ReleasePicture(PictureSlot& slot) {
    // There is nothing to let go if the picture was never drawn or is already released. Clearing
    // the flag is what lets DrawPicture run again when the picture comes back.
    if (!slot.drawn || !slot.album) return;
    slot.drawn = false;
    // An image without a sprite would show as a plain rectangle: clear them as well.
    for (const Kavro::AlbumPiece& piece : slot.album->listPiece)
        for (const auto& image : {piece.mainImg, piece.outLineImg})
            if (image) {
                // Drops this image's hold on the sprite. Its box and fill amount are not touched.
                image->sprite = {};
                image->color = kClear;
            }
    if (slot.blur) slot.blur->sprite = {};
}

}  // namespace

// Builds the view roughly from back to front and stores its parts in the AlbumManager as they are
// made. Besides the nodes, the manager gets two callbacks that draw and release art by picture
// index and one that makes flying tiles. `screen` must not be null, as it is written to at the
// end.
Kavro::ClaimBonusRewardPanel* AddAlbumView(engine::Transform* screenRoot,
                                           Kavro::ScreenHome* screen) {
    UINode view = UIBuilder::Panel(screenRoot, "AlbumView");
    view.Anchor(AnchorPreset::Center).Size(900, 1400).Pos(0, 100);
    auto* manager = view.Add<Kavro::AlbumManager>();
    // The same numbers BuildPicture used for the strip, so that the manager's step from picture to
    // picture matches the layout.
    manager->pictureWidth = kPictureSize;
    manager->spacing = kSpacing;

    UINode card = Panel(view, "Card", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    card.Anchor(AnchorPreset::Center).Size(880, 980).Pos(0, 120);
    NoRaycast(card);
    UINode title = Label(card, "currentPictureNameTMP", "", 64, kInk);
    title.Anchor(AnchorPreset::Top).Size(820, 100).Pos(0, -20);
    manager->currentPictureNameTMP = title.Get<engine::ui::Text>();
    // At home the title says which picture is being built.
    UINode homeTitle = Label(card, "Title", "", 64, kInk);
    // Same place and size as currentPictureNameTMP, so the two would overlap if both showed text
    // at once.
    homeTitle.Anchor(AnchorPreset::Top).Size(820, 100).Pos(0, -20);
    manager->titleText = homeTitle.Get<engine::ui::Text>();

    // A little taller than a picture, so that the percentage label on a top edge shows whole.
    UINode window = UIBuilder::Panel(card, "Window");
    // 820 by 830 around a picture of 760 leaves 30 at each side and 35 above and below; the label
    // is 70 tall, so half of it fits in those 35. The next picture's near edge is 840 - 380 = 460
    // from the centre, beyond the window's half width of 410, so neighbours are cut off entirely
    // while the strip is at rest.
    window.Anchor(AnchorPreset::Center).Size(kPictureSize + 60, kPictureSize + 70).Pos(0, -40);
    window.Add<engine::ui::RectMask2D>();
    UINode strip = UIBuilder::Panel(window, "pictureRoot");
    strip.Anchor(AnchorPreset::Center).Size(kPictureSize, kPictureSize).Pos(0, 0);
    manager->pictureRoot = strip.rect();

    // Both callbacks below hold this pointer by value, so the slots outlive this function and last
    // as long as either callback does.
    auto slots = std::make_shared<std::vector<PictureSlot>>();
    const auto pictures = Kavro::AlbumCatalogue::Load(&art::AlbumArt::HasDrawing);
    slots->resize(pictures.size());
    // One index serves for the place on the strip, the entry in listAlbumData and the slot, which
    // is why the callbacks can find a picture by its number alone.
    for (size_t i = 0; i < pictures.size(); ++i)
        manager->listAlbumData.emplace_back(
            BuildPicture(strip.transform(), pictures[i], static_cast<int>(i), (*slots)[i]));
    // An index outside the list is ignored, so a request for the neighbour of the first or last
    // picture needs no check by the caller. With three pictures, -1 and 3 do nothing.
    manager->prepareArt = [slots](int32_t index) {
        if (index >= 0 && static_cast<size_t>(index) < slots->size())
            DrawPicture((*slots)[static_cast<size_t>(index)]);
    };
    manager->releaseArt = [slots](int32_t index) {
        if (index >= 0 && static_cast<size_t>(index) < slots->size())
            ReleasePicture((*slots)[static_cast<size_t>(index)]);
    };

    // The badge under the picture at home.
    UINode badge = Panel(view, "processImage", kBar, Shade(kBar, 0.2f), Shade(kBar, 0.5f));
    badge.Anchor(AnchorPreset::Center).Size(700, 110).Pos(0, -440);
    NoRaycast(badge);
    UINode fill =
        UIBuilder::Image(badge, "processImageFill", kWhite,
                         art::UiArt::Pill(Shade(kGreen, -0.25f), kGreen, Shade(kGreen, 0.45f)));
    fill.Stretch(14, 14, 14, 14);
    // The image type is Filled, so progress is shown by uncovering the pill through fillAmount and
    // not by changing its width.
    fill.Edit<engine::ui::Image>([](auto& i) {
        i.raycastTarget = false;
        i.type = engine::ui::Image::Type::Filled;
        i.fillMethod = engine::ui::Image::FillMethod::Horizontal;
        i.fillAmount = 0;
    });
    // A child of the badge and not of the fill, made after it, so the number stays whole and on
    // top whatever the fill amount is.
    UINode percent = Label(badge, "processImageFillTMP", "0%", 60, kWhite);
    percent.Stretch();
    percent.Edit<engine::ui::Text>([](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(kBar, 0.5f);
    });
    manager->processImage = badge.gameObject();
    manager->processImageFill = fill.Get<engine::ui::Image>();
    manager->processImageFillTMP = percent.Get<engine::ui::Text>();

    // Printing: the ink count and the hold-to-print button.
    UINode draw = UIBuilder::Panel(view, "stageDraw");
    draw.Anchor(AnchorPreset::Bottom).Size(900, 300).Pos(0, 0);
    UINode ink = Panel(draw, "Ink", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    ink.Anchor(AnchorPreset::Left).Size(230, 120).Pos(230, 20);
    NoRaycast(ink);
    UINode inkIcon = UIBuilder::Image(ink, "Icon", kWhite, art::UiArt::Star(kBlue));
    inkIcon.Anchor(AnchorPreset::Left).Size(80, 80).Pos(16, 0);
    NoRaycast(inkIcon);
    UINode inkText = Label(ink, "currentTileLeftTMP", "0", 56, kInk);
    inkText.Anchor(AnchorPreset::Right).Size(150, 100).Pos(-10, 0);
    manager->currentTileLeftTMP = inkText.Get<engine::ui::Text>();
    UINode print =
        UIBuilder::Image(draw, "holdToPrintBtn", kWhite,
                         art::UiArt::Pill(Shade(kOrange, -0.25f), kOrange, Shade(kOrange, 0.45f)));
    // Sliced keeps the pill's rounded ends in shape when it is stretched to the button's size.
    print.Edit<engine::ui::Image>([](auto& i) { i.type = engine::ui::Image::Type::Sliced; });
    print.Anchor(AnchorPreset::Right).Size(420, 190).Pos(-10, 20);
    // The button and the hold component sit on the same node, and the manager gets a handle to
    // each of them.
    auto* printButton = print.Add<Kavro::HoldingPressButton>();
    printButton->targetGraphic = print.Get<engine::ui::Image>();
    auto* hold = print.Add<Kavro::HoldingButton>();
    hold->seconds = 0.08f;
    hold->stackWhenHold = false;
    UINode printText = Label(print, "Text", "Hold to print", 50, kWhite);
    printText.Stretch(20, 6, 20, 6);
    printText.Edit<engine::ui::Text>([](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(kOrange, 0.55f);
    });
    manager->stageDraw = draw.gameObject();
    manager->holdToPrintBtn = printButton;
    manager->holdPrintScript = hold;

    // Browsing: arrows beside the picture.
    UINode browse = UIBuilder::Panel(view, "stageChangePicture");
    // The card is at y = 120 and the window 40 below its centre, so 80 puts the arrows level with
    // the middle of the picture. Moving the card or the window means moving this too.
    browse.Anchor(AnchorPreset::Center).Size(900, 200).Pos(0, 80);
    UINode back = PillButton(browse, "backPictureBtn", "<", kBlue, 110, 150);
    back.Anchor(AnchorPreset::Left).Pos(-30, 0);
    UINode next = PillButton(browse, "nextPictureBtn", ">", kBlue, 110, 150);
    next.Anchor(AnchorPreset::Right).Pos(30, 0);
    manager->stageChangePicture = browse.gameObject();
    manager->backPictureBtn = back.Get<engine::ui::Button>();
    manager->nextPictureBtn = next.Get<engine::ui::Button>();

    UINode cont = PillButton(view, "btnContinue", "Continue", kGreen, 520, 170);
    // Takes the same place as nextBtn below, so the two are meant to be shown one at a time. Their
    // shortcuts differ, Cancel here and Submit there.
    cont.Anchor(AnchorPreset::Bottom).Pos(0, 60);
    cont.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Cancel; });
    manager->continueBtn = cont.Get<engine::ui::Button>();
    UINode nextPicture = PillButton(view, "nextBtn", "Next picture", kGreen, 560, 170);
    nextPicture.Anchor(AnchorPreset::Bottom).Pos(0, 60);
    nextPicture.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Submit; });
    manager->nextBtn = nextPicture.Get<engine::ui::Button>();

    UINode mascot = UIBuilder::Panel(view, "mascotAlbum");
    // Inside the narrowest (portrait) screen, left of the ink count.
    mascot.Anchor(AnchorPreset::BottomLeft).Size(230, 260).Pos(60, 130);
    mascot.Add<engine::SkeletonGraphic>()->SetSkeletonData(UiSkeletons::Mascot());
    mascot.Add<engine::ui::SkeletonPicture>();
    manager->mascotAlbum = mascot.Add<Kavro::SpineAnimOT>();
    mascot.Active(false);

    // Flying tiles and the sparkles where a piece completes.
    UINode effects = UIBuilder::Panel(view, "effectParent");
    effects.Stretch();
    UINode example = UIBuilder::Image(effects, "objExample", kWhite, art::UiArt::Star(kYellow));
    example.Anchor(AnchorPreset::Center).Size(90, 90);
    NoRaycast(example);
    manager->effectParent = effects.rect();
    manager->objExample = example.rect();
    // Makes a new star on each call, with the size and look of objExample, under the parent it is
    // given. It captures nothing and keeps no pointer to the tile, so removing it is up to the
    // caller.
    manager->buildEffectTile = [](engine::Transform* parent) -> engine::ui::RectTransform* {
        UINode tile = UIBuilder::Image(parent, "EffectTile", kWhite, art::UiArt::Star(kYellow));
        tile.Anchor(AnchorPreset::Center).Size(90, 90);
        NoRaycast(tile);
        return tile.rect();
    };
    UINode sparkle = UIBuilder::Panel(view, "effectCompletePiece");
    sparkle.Anchor(AnchorPreset::Center).Size(10, 10);
    for (int i = 0; i < 2; ++i) {
        // Made directly and not through UIBuilder, so the RectTransform has to be added by hand.
        engine::GameObject* burst =
            engine::GameObject::Create("Sparkle" + std::to_string(i), sparkle.transform());
        burst->AddComponent<engine::ui::RectTransform>();
        burst->AddComponent<engine::ParticleSystem>();
    }
    manager->effectCompletePiece = sparkle.gameObject();

    // Placed under the screen's root and not under the view, so the panel does not go away when
    // the view is hidden, and it is drawn over the view because it is made later.
    Kavro::ClaimBonusRewardPanel* chest = BuildRewardPanel(screenRoot, "AlbumRewardPanel");
    manager->panelReward = chest;
    screen->albumManager = manager;
    return chest;
}

}  // namespace scene
