// Loads the player record when the framework wakes and writes it back at the end of any frame
// in which a save was asked for, and at once when the app goes to the background or quits.
// It owns no storage: it goes through the secure store that the services hub binds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/IDataService.h"
#include "framework/LifecycleInterfaces.h"
#include "framework/Pool.h"
#include "framework/_BaseBehaviour.h"

namespace Kavro {

class GameConfig;
class Game;
class PlayerSecret;

class DataController : public _BaseBehaviour,
                       public IController,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventPauseApp,
                       public IEventQuitApp {
public:
    static constexpr const char* PLAYER_DATA_KEY = "PlayerData";

    std::shared_ptr<GameConfig> m_GameConfig;  // set in the scene
    Kavro::Game* m_GameData = nullptr;         // the pool's game record, taken again on A/B
    PlayerSecret* m_PlayerSecret = nullptr;    // the record that was loaded
    bool m_IsNeedSaveData = false;

    // Asks for the end-of-frame save without raising an event: for changes to the player
    // record that the game makes without "SAVE_DATA" (gold, flags, profile, wheel counters).
    static void RequestSave();

    void LocateController() override;
    bool IsActive() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourPauseApp(bool pause) override;
    void BehaviourQuitApp() override;
    void OnEndOfFrame() override;

    // Further objects written under their keys at every save (added or replaced).
    template <typename T>
    void SetAutoSaveObject(const std::string& saveDataKey, std::shared_ptr<T> obj) {
        m_DictAutoSave[saveDataKey] = [obj](IDataService& store, const std::string& key) {
            if (obj) store.SetObject(key, *obj);
        };
    }
    // One record from the secure store, with the pool's instance of T as the default.
    template <typename T>
    T LoadData(const std::string& saveDataKey) {
        IDataService* secure = SecureStore();
        T fallback = *Pool::Get<T>();
        return secure ? secure->GetObject<T>(saveDataKey, std::move(fallback)) : fallback;
    }
    void SaveData();

    size_t autoSaveCount() const { return m_DictAutoSave.size(); }

private:
    void LoadPlayerData();
    IDataService* SecureStore();

    std::map<std::string, std::function<void(IDataService&, const std::string&)>> m_DictAutoSave;
};

}  // namespace Kavro
