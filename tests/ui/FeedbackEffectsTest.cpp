// Reward feedback: the coin flight's counter and the toast's single showing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestScene.h"
#include "ui/EffectCoinClaim.h"
#include "ui/ToastGroup.h"
#include "ui/ToastNotify.h"

namespace {

using namespace Kavro;

// Builds small UI trees by hand and steps them frame by frame. The coin tests read the counter and
// the callback, and the toast test reads the fade and the text.
class FeedbackEffectsTest : public testing_support::SceneTest {
protected:
    // The pool and the tweens are static and outlive a test, so they are emptied first; a tween
    // left running from an earlier test would otherwise go on in this one.
    FeedbackEffectsTest() {
        Pool::ClearAll();
        engine::TweenManager::Clear();
    }
    ~FeedbackEffectsTest() override { Pool::ClearAll(); }

    engine::GameObject* Ui(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go =
            scene.CreateGameObject(name, parent ? parent->transform() : nullptr);
        go->AddComponent<engine::ui::RectTransform>();
        return go;
    }

    // Makes an effect with the given number of coin images, which limits how many coins can fly.
    // The container starts hidden, so a test can see SpawnEffect switch it on.
    EffectCoinClaim* MakeCoinEffect(int coins) {
        engine::GameObject* root = Ui("Coins");
        auto* effect = root->AddComponent<EffectCoinClaim>();
        engine::GameObject* container = Ui("EffectCoins", root);
        effect->EffectCoins = container;
        for (int i = 0; i < coins; ++i)
            effect->effectCoins.emplace_back(
                Ui("Coin", container)->AddComponent<engine::ui::Image>());
        container->SetActive(false);
        return effect;
    }

    // Every distinct value the counter shows, frame by frame, until the flight is over.
    std::vector<std::string> Watch(engine::ui::Text* counter, const bool& done) {
        // Starts with the text already on the counter, so the value written by SpawnEffect itself
        // is recorded before a frame has run.
        std::vector<std::string> seen{counter->text};
        // The flag is taken by reference because the callback sets it while this loop runs. The
        // limit of 300 frames, 5 seconds at 60 a second, stops the loop if the callback does not
        // come.
        for (int frame = 0; frame < 300 && !done; ++frame) {
            Frames(1);
            if (counter->text != seen.back()) seen.push_back(counter->text);
        }
        return seen;
    }
};

TEST_F(FeedbackEffectsTest, CoinFlightCountsUpInEqualStepsAndEndsOnTheTotal) {
    EffectCoinClaim* effect = MakeCoinEffect(10);
    auto* counter = Ui("Counter")->AddComponent<engine::ui::Text>();
    int callbacks = 0;
    bool done = false;
    // The total of 137 includes the 37 being added, so the counter starts at 137 - 37 = 100. Ten
    // coins carry 37 / 10 = 3 each, which makes 30 and leaves 7 for the end.
    effect->SpawnEffect(
        {0, -1250}, counter, {300, 800}, 37, 137,
        [&] {
            ++callbacks;
            done = true;
        },
        false);
    EXPECT_TRUE(effect->EffectCoins->activeSelf());
    const auto seen = Watch(counter, done);
    std::vector<std::string> want{"100"};
    // The tenth coin lands as the flight ends, in the same frame: the counter then shows the
    // total, the remainder of 37 / 10 included.
    for (int k = 1; k <= 9; ++k) want.push_back(std::to_string(100 + 3 * k));
    want.push_back("137");
    EXPECT_EQ(seen, want);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(effect->EffectCoins->activeSelf());
    // activeSelf looks at the object's own switch and not at its parent, so hiding the container
    // would not be enough to pass: the coins must be switched off themselves.
    for (const auto& coin : effect->effectCoins) EXPECT_FALSE(coin->gameObject()->activeSelf());
}

TEST_F(FeedbackEffectsTest, FewGoldFliesOneCoinEachAndNoGoldOnlyCallsBack) {
    EffectCoinClaim* effect = MakeCoinEffect(10);
    auto* counter = Ui("Counter")->AddComponent<engine::ui::Text>();
    bool done = false;
    // Four gold on ten images sends four coins worth one each, from 54 - 4 = 50. There is no
    // remainder, so the counter ends without a jump.
    effect->SpawnEffect(
        {0, 0}, counter, {300, 800}, 4, 54, [&] { done = true; }, true);
    int flying = 0;
    for (const auto& coin : effect->effectCoins) flying += coin->gameObject()->activeSelf();
    EXPECT_EQ(flying, 4);
    EXPECT_EQ(Watch(counter, done), (std::vector<std::string>{"50", "51", "52", "53", "54"}));

    // A marker text that the effect would not write, so any write to the counter shows.
    counter->text = "untouched";
    int calls = 0;
    effect->SpawnEffect(
        {0, 0}, counter, {300, 800}, 0, 54, [&] { ++calls; }, false);
    // No frame has run since the call, so with nothing to fly the callback comes from within
    // SpawnEffect.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(counter->text, "untouched");
    EXPECT_FALSE(effect->EffectCoins->activeSelf());
}

TEST_F(FeedbackEffectsTest, ASecondToastWhileOneShowsIsDropped) {
    engine::GameObject* root = Ui("Toasts");
    auto* group = root->AddComponent<ToastGroup>();
    engine::GameObject* toastObject = Ui("Notify", root);
    auto* toast = toastObject->AddComponent<ToastNotify>();
    auto* text = Ui("Text", toastObject)->AddComponent<engine::ui::Text>();
    // Called after the toast is in place under the group; the checks below rely on it to hide the
    // toast and to let Notify find it.
    group->LocateGroup();
    EXPECT_FALSE(toastObject->activeSelf()) << "toasts start hidden";
    ASSERT_EQ(group->Notify(), toast);

    toast->SetContent("Saved")->Show();
    Frames(18);  // 0.3 s: half way through the fade
    // Kept to compare with the next frame: a restarted fade would drop below this value.
    const float alpha = toast->canvasGroup()->alpha;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);

    group->Notify()->ShowAdsNotReady();
    EXPECT_EQ(text->text, "Saved");
    Frames(1);
    EXPECT_GE(toast->canvasGroup()->alpha, alpha) << "the running toast was not restarted";

    Frames(60);  // 1.32 s in all: the first toast's 1.2 s are over
    // The second request was not queued either, or its toast would be on screen now.
    EXPECT_FALSE(toast->IsShowing);
    EXPECT_FALSE(toastObject->activeSelf());
    EXPECT_NEAR(toast->transform()->localScale().x, 1.1f, 1e-4f);

    group->Notify()->ShowAdsNotReady();
    EXPECT_TRUE(toast->IsShowing);
    EXPECT_EQ(text->text, "The ads is not ready");
    // 40 frames are about 0.67 s, within the 1.2 s of a showing: the toast has risen its full way
    // and is opaque, but not yet gone.
    Frames(40);
    EXPECT_NEAR(toast->transform()->localPosition().y, ToastNotify::RISE, 1e-3f);
    EXPECT_FLOAT_EQ(toast->canvasGroup()->alpha, 1.0f);
}

}  // namespace
