// The services hub booted alone under the dispatcher, with a services configuration made in
// the test, and the analytics files it writes read back as JSON.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "platform/app/Application.h"
#include "platform/json/JsonAsset.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/SdkTimer.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "support/GameStoreFixture.h"

namespace testing_support {

// The event table of these tests: one row per rule they exercise.
inline std::shared_ptr<Kavro::AdjustAnalyticEventConfig> TestEventTable() {
    auto table = std::make_shared<Kavro::AdjustAnalyticEventConfig>();
    table->Read(engine::JsonAsset::Parse(R"({"listData": [
        {"gameEvent": "level_done_unique", "param": {"adjustEventId": "uniq01", "isPushEventFirebase": true, "isUnique": true}},
        {"gameEvent": "secret_event", "param": {"adjustEventId": "", "isPushEventFirebase": false}},
        {"gameEvent": "buy", "param": {"adjustEventId": "buy001", "isAdjustRev": true}},
        {"gameEvent": "play_level_3", "param": {"adjustEventId": "lvl003"}},
        {"gameEvent": "play_level_first_time_2", "param": {"adjustEventId": "fst002"}},
        {"gameEvent": "inter_5", "param": {"adjustEventId": "int005"}},
        {"gameEvent": "rev_inter_10", "param": {"adjustEventId": "ri0010", "isAdjustRev": true}},
        {"gameEvent": "rev_reward_2", "param": {"adjustEventId": "rr0002", "isAdjustRev": true}},
        {"gameEvent": "rev_inter_n_reward_4", "param": {"adjustEventId": "rn0004"}},
        {"gameEvent": "rev_all_ad_1_cent", "param": {"adjustEventId": "ra0001", "isAdjustRev": true}},
        {"gameEvent": "rev_all_ad_10_cent", "param": {"adjustEventId": "ra0010"}}
    ]})",
                                         "test-table"));
    return table;
}

inline std::shared_ptr<Kavro::ServicesConfig> TestServicesConfig(bool withTable = true) {
    auto config = std::make_shared<Kavro::ServicesConfig>();
    config->adjustConfig.iosID = "apptok01";
    config->adjustConfig.androidID = "apptok02";
    config->emailSupport = "help@example.test";
    config->privacyPolicy = "https://example.test/privacy";
    if (withTable) config->adjustEventConfig = TestEventTable();
    return config;
}

class ServicesTest : public GameStoreTest {
protected:
    ServicesTest() { engine::Application::set_persistentDataPath(dir.path()); }

    // The hub (and `Others`) woken with `config`, before its first frame.
    template <typename... Others>
    void BuildHub(std::shared_ptr<Kavro::ServicesConfig> config = TestServicesConfig()) {
        engine::Scene::ConstructionScope building(scene);
        engine::GameObject* dispatcher = scene.CreateGameObject("EventController");
        dispatcher->AddComponent<Kavro::EventController>();
        auto* hub = scene.CreateGameObject("ServicesController", dispatcher->transform())
                        ->AddComponent<Kavro::ServicesController>();
        hub->config = std::move(config);
        (scene.CreateGameObject("Controller", dispatcher->transform())->AddComponent<Others>(),
         ...);
    }
    // Woken, started, and every SDK answer due by now delivered.
    template <typename... Others>
    void BootHub(std::shared_ptr<Kavro::ServicesConfig> config = TestServicesConfig()) {
        BuildHub<Others...>(std::move(config));
        Settle();
    }
    // Runs frames until the SDK thread has nothing due and its answers have been handled.
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            engine::sdk::SdkTimer::Drain();
            Frames(1);
        }
    }
    Kavro::ServicesController* Hub() {
        return Kavro::Controllers::Get<Kavro::ServicesController>();
    }

    // Every line of analytics/<sink>.jsonl, parsed.
    std::vector<nlohmann::json> Lines(const std::string& sink) {
        engine::sdk::AnalyticsFile::Flush();
        std::vector<nlohmann::json> out;
        std::ifstream in(dir.File("analytics/" + sink + ".jsonl"));
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // The names of those lines, in order.
    std::vector<std::string> Names(const std::string& sink) {
        std::vector<std::string> out;
        for (const auto& l : Lines(sink))
            if (l.contains("name")) out.push_back(l["name"]);
        return out;
    }
};

}  // namespace testing_support
