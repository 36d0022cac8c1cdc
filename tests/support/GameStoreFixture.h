// A scene with the dispatcher, the services hub and the data controller over a store in a
// fresh temporary folder, with a way to read what actually reached the file.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/SecurityPlayerPrefs.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqliteStore.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace testing_support {

class GameStoreTest : public SceneTest {
protected:
    GameStoreTest() {
        ResetStatics();
        engine::PlayerPrefs::UseFile(file);
    }
    ~GameStoreTest() override {
        ResetStatics();
        engine::PlayerPrefs::UseFile("");
    }
    static void ResetStatics() {
        Kavro::EventController::ResetStatics();
        Kavro::Controllers::Clear();
        Kavro::Pool::ClearAll();
    }

    // The dispatcher with `Controllers` under it, in order, woken and through its first frame.
    template <typename... Controllers>
    void Boot() {
        Build<Controllers...>();
        Frames(1);
    }
    // The same, woken but not yet started (the start pass runs in the first frame).
    template <typename... Controllers>
    void Build() {
        {
            // The dispatcher wakes when the scope closes, with its controllers in place.
            engine::Scene::ConstructionScope building(scene);
            engine::GameObject* dispatcher = scene.CreateGameObject("EventController");
            dispatcher->AddComponent<Kavro::EventController>();
            (scene.CreateGameObject("Controller", dispatcher->transform())
                 ->AddComponent<Controllers>(),
             ...);
        }
    }

    // A restart: the scene and registries go, unsaved store changes are lost.
    void Restart() {
        scene.Load([](engine::Scene&) {});
        ResetStatics();
        engine::PlayerPrefs::Reload();
    }

    // Every value in the file, read through a separate connection.
    std::map<std::string, engine::PrefValue> OnDisk() const {
        engine::SqliteStore store;
        std::map<std::string, engine::PrefValue> values;
        store.Open(file, values);
        return values;
    }
    // The deciphered secure value under `key` in the file, without its hash.
    std::optional<std::string> SecureOnDisk(const std::string& key) const {
        const auto values = OnDisk();
        const auto it = values.find(Kavro::SecurityPlayerPrefs::StoredKey(key));
        if (it == values.end()) return std::nullopt;
        const auto plain = Kavro::SecurityPlayerPrefs::Decrypt(std::get<std::string>(it->second));
        if (!plain || plain->size() < 32) return std::nullopt;
        return plain->substr(0, plain->size() - 32);
    }

    TempFolder dir;
    std::string file = dir.File("prefs.sqlite");
};

}  // namespace testing_support
