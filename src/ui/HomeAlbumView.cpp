// The home album slot's own view: the current album and the ink waiting to be spent.
#include "ui/HomeAlbumView.h"

#include <string>

#include "data/PlayerSecret.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ScreenHome.h"

namespace Kavro {

// Drives the album slot on the home screen: its texts, its collection panel and the continue
// button. Awake wires that button to close the panel and then tell ScreenHome to go back, while
// ShowAlbumOnHome refills the texts from the player's data whenever it is called.
void HomeAlbumView::Awake() {
    if (!continueButton) return;
    engine::Ref<HomeAlbumView> self(this);
    continueButton->onClick.AddListener([self] {
        if (!self) return;
        self->HideCollection();
        if (auto* home = Pool::Get<ScreenHome>()) home->BackFromAlbum();
    });
}

int32_t HomeAlbumView::AlbumCount() const {
    return PlayerSecret::kAlbumCount;
}

void HomeAlbumView::ShowAlbumOnHome() {
    const PlayerSecret* player = PlayerData();
    if (!player) return;
    // currentAlbum counts from zero, so 0 reads "Album 1".
    if (titleText) titleText->text = "Album " + std::to_string(player->currentAlbum + 1);
    // With tileDrawAlbum at 12 this reads "12 tiles of ink to draw with"; at zero it shows the
    // hint.
    if (bodyText)
        bodyText->text = player->tileDrawAlbum > 0
                             ? std::to_string(player->tileDrawAlbum) + " tiles of ink to draw with"
                             : "Win levels to collect ink";
}

void HomeAlbumView::ShowCollection() {
    if (collectionPanel) collectionPanel->SetActive(true);
}

void HomeAlbumView::HideCollection() {
    if (collectionPanel) collectionPanel->SetActive(false);
}

}  // namespace Kavro
