// Loading and saving the player record.
#include "data/DataController.h"

#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/GameConfig.h"
#include "meta/LuckyWheelPrize.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "services/ServicesController.h"

namespace Kavro {

// Loads the player record on awake, publishes it in the Pool and writes it back through the secure
// store. Save requests, by static call or by event, only raise a flag, which OnEndOfFrame turns
// into one write however many came in that frame. Pausing and quitting write at once, whatever the
// flag says.
void DataController::RequestSave() {
    if (DataController* data = Controllers::Get<DataController>()) data->m_IsNeedSaveData = true;
}

void DataController::LocateController() {
    Controllers::Add<DataController>(this);
}

bool DataController::IsActive() {
    return gameObject()->activeSelf();
}

void DataController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::SAVE_DATA) {
        m_IsNeedSaveData = true;
    } else if (gameEvent == EventList::GamePlay::APPLY_AB_TEST) {
        m_GameData = Pool::Get<Kavro::Game>();
    }
}

// The config and the game object are fetched before the record is loaded.
void DataController::BehaviourAwake() {
    if (m_GameConfig) Pool::Set<GameConfig>(m_GameConfig);
    m_GameData = Pool::Get<Kavro::Game>();
    LoadPlayerData();
}

void DataController::BehaviourStart() {
    EventController::RaiseEvent(EventList::NONE, EventParam());
}

// Null when the scene has no services hub; callers must check it.
IDataService* DataController::SecureStore() {
    ServicesController* services = Services();
    if (!services) {
        engine::Log::Error(
            "DataController: no services hub in the scene; the player record is"
            " neither loaded nor saved");
        return nullptr;
    }
    return services->DataSecure();
}

// A PlayerSecret must already be in the Pool: its copy is the fallback handed to the store, or the
// record itself when there is no store.
void DataController::LoadPlayerData() {
    IDataService* secure = SecureStore();
    PlayerSecret fallback = *Pool::Get<PlayerSecret>();
    auto loaded = std::make_shared<PlayerSecret>(
        secure ? secure->GetObject<PlayerSecret>(PLAYER_DATA_KEY, std::move(fallback))
               : std::move(fallback));
    Pool::Set<PlayerSecret>(loaded);
    // A plain pointer: the Pool's share keeps the record alive once the local one goes at the end
    // of this function.
    m_PlayerSecret = loaded.get();
    m_PlayerSecret->SetDataLuckyWheel();
    // A spin cut short by a kill or a quit was counted with its prize; the prize is paid now.
    if (LuckyWheelPrize::PayHeld(*m_PlayerSecret))
        engine::Log::Info("a lucky-wheel prize left unclaimed when the game stopped is paid");
    m_PlayerSecret->InitDataAlBum();
    // Changed in memory only; nothing here raises the save flag for it, so it reaches the store
    // with the next save.
    m_PlayerSecret->session = SaturatingAdd(m_PlayerSecret->session, 1);
    m_PlayerSecret->lastVersion = engine::Application::version();
    engine::Log::Info("Application.version " + engine::Application::version());
}

void DataController::SaveData() {
    // Cleared before the early returns, so a save that cannot be made is dropped and not tried
    // again each frame.
    m_IsNeedSaveData = false;
    // The developer tools set this before they wipe the store and quit: the quit must not
    // write the old record back.
    if (Pool::Get<Kavro::Game>()->isDebugReset) return;
    IDataService* secure = SecureStore();
    if (!secure) return;
    PlayerSecret* record = PlayerData();
    // Stamped before the record is written, so that the stored copy carries the new time.
    record->SaveLastPlayTime();
    secure->SetObject(PLAYER_DATA_KEY, *record);
    for (const auto& [key, write] : m_DictAutoSave) write(*secure, key);
    // Last, after the record and every registered auto-save entry are in the store. The hub exists
    // here, since SecureStore gave a store.
    Services()->SaveData();
}

void DataController::BehaviourPauseApp(bool pause) {
    if (pause) SaveData();
}

void DataController::BehaviourQuitApp() {
    SaveData();
}

void DataController::OnEndOfFrame() {
    if (m_IsNeedSaveData) SaveData();
}

}  // namespace Kavro
