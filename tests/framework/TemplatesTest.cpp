// The controller and group templates that new controllers and groups copy: they build, find
// their place in the registries and answer the dispatcher, outside the shipping scene.
#include <gtest/gtest.h>

#include "framework/EventList.h"
#include "framework/_EmptyController.h"
#include "framework/_EmptyGroup.h"
#include "support/GameStoreFixture.h"
#include "support/LogCapture.h"

namespace {

class TemplatesTest : public testing_support::GameStoreTest {};

TEST_F(TemplatesTest, TheTemplatesRegisterAndAnswerEvents) {
    testing_support::LogCapture log;
    engine::GameObject* go = scene.CreateGameObject("_EmptyGroup");
    auto* group = go->AddComponent<Kavro::_EmptyGroup>();
    group->emptyObject = go;
    group->emptyTransform = go->transform();
    Boot<Kavro::_EmptyController>();

    auto* controller = Kavro::Controllers::Get<Kavro::_EmptyController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Kavro::Pool::Get<Kavro::_EmptyGroup>(), group);
    Kavro::EventController::RaiseEvent(Kavro::EventList::NONE);
    EXPECT_TRUE(log.Contains("event none", engine::LogType::Log));

    // An inactive controller hears nothing.
    controller->gameObject()->SetActive(false);
    log.messages.clear();
    Kavro::EventController::RaiseEvent(Kavro::EventList::NONE);
    EXPECT_FALSE(log.Contains("event none", engine::LogType::Log));
}

}  // namespace
