// Controllers and Pool: what is stored, what is made on demand, what reads as null.
#include <gtest/gtest.h>

#include "framework/Controllers.h"
#include "framework/Game.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "framework/_BaseBehaviour.h"
#include "services/ServicesController.h"
#include "support/LogCapture.h"
#include "support/TestScene.h"

namespace {

using Kavro::Controllers;
using Kavro::Pool;
using testing_support::LogCapture;

// Checks two static registries keyed by type. Controllers refers to scene behaviours, while Pool
// keeps one instance per type and, in a separate map, factories for new ones. Pool::Get makes and
// keeps a missing plain record but returns null for a missing behaviour; GetCreate returns a new
// object on each call and stores nothing. Behaviours are referenced, not owned, so a destroyed one
// reads as null. The fixture clears both registries around each test.
struct Record {
    int value = 0;
};
// Has the same layout as Record but is a separate type, so a mix-up can be noticed only by
// checking the type.
struct OtherRecord {
    int value = 0;
};
class ControllerA : public engine::Behaviour {};
class ControllerB : public engine::Behaviour {};

class RegistryTest : public testing_support::SceneTest {
protected:
    RegistryTest() {
        Controllers::Clear();
        Pool::ClearAll();
    }
    ~RegistryTest() override {
        Controllers::Clear();
        Pool::ClearAll();
    }
    template <typename T>
    T* Make(const char* name) {
        return scene.CreateGameObject(name)->AddComponent<T>();
    }
};

TEST_F(RegistryTest, ControllersStoreReplaceAndReadNull) {
    EXPECT_EQ(Controllers::Get<ControllerA>(), nullptr);
    auto* first = Make<ControllerA>("a1");
    auto* second = Make<ControllerA>("a2");
    Controllers::Add<ControllerA>(first);
    Controllers::Add<ControllerA>(second);
    EXPECT_EQ(Controllers::Get<ControllerA>(), second);
    EXPECT_EQ(Controllers::Get<ControllerB>(), nullptr);

    // Stored under a base type: Get of another type is not a T.
    Controllers::Add<engine::Behaviour>(first);
    // The template argument is the key, not the object's own class, so first sits under Behaviour
    // while the ControllerA entry still holds second.
    EXPECT_EQ(Controllers::Get<engine::Behaviour>(), first);

    scene.DestroyImmediate(second->gameObject());
    // Destroying the current entry does not bring back first, which it replaced.
    EXPECT_EQ(Controllers::Get<ControllerA>(), nullptr);
}

TEST_F(RegistryTest, NullControllerIsLoggedAndStored) {
    LogCapture log;
    Controllers::Add<ControllerA>(Make<ControllerA>("a"));
    Controllers::Add<ControllerA>(static_cast<ControllerA*>(nullptr));
    EXPECT_TRUE(log.Contains("add null controller", engine::LogType::Error));
    // The null replaces the controller added just before, unlike Pool, where a refused null leaves
    // the old entry alone.
    EXPECT_EQ(Controllers::Get<ControllerA>(), nullptr);
}

TEST_F(RegistryTest, PoolMakesMissingRecordsOnceAndKeepsThem) {
    Record* made = Pool::Get<Record>();
    ASSERT_NE(made, nullptr);
    made->value = 7;
    EXPECT_EQ(Pool::Get<Record>(), made);
    // The 7 written through the first pointer is still there, so Get returned the kept record and
    // not a new one.
    EXPECT_EQ(Pool::Get<Record>()->value, 7);

    auto fresh = std::make_shared<Record>();
    Pool::Set<Record>(fresh);
    EXPECT_EQ(Pool::Get<Record>(), fresh.get());
}

TEST_F(RegistryTest, PoolNullsAreLoggedAndStoreNothing) {
    LogCapture log;
    Pool::Set<Record>(std::make_shared<Record>());
    Record* kept = Pool::Get<Record>();
    Pool::Set<Record>(std::shared_ptr<Record>());
    Pool::Set(nullptr, static_cast<engine::Object*>(Make<ControllerA>("a")));
    Pool::Set<ControllerA>(nullptr);
    // One error for each bad call: a null record, a null type key with a live object, and a null
    // behaviour.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_TRUE(log.Contains("Cannot set null object to Pool", engine::LogType::Error));
    EXPECT_EQ(Pool::Get<Record>(), kept);
    EXPECT_EQ(Pool::Get<ControllerA>(), nullptr);
}

TEST_F(RegistryTest, PoolEntryOfAnotherTypeReadsNull) {
    // The raw key overload allows an entry whose object does not match its key. Get must check the
    // stored type, or it would hand out an OtherRecord as a Record.
    Pool::Set(&typeid(Record), std::make_shared<OtherRecord>());
    EXPECT_EQ(Pool::Get<Record>(), nullptr);
    auto* b = Make<ControllerB>("b");
    Pool::Set(&typeid(ControllerA), b);
    EXPECT_EQ(Pool::Get<ControllerA>(), nullptr);
}

TEST_F(RegistryTest, PoolBehavioursAreReferencedNotMade) {
    // A behaviour has to live on a scene object, so Get does not make one as it does for Record.
    EXPECT_EQ(Pool::Get<ControllerA>(), nullptr);
    auto* a = Make<ControllerA>("a");
    Pool::Set<ControllerA>(a);
    EXPECT_EQ(Pool::Get<ControllerA>(), a);
    scene.DestroyImmediate(a->gameObject());
    EXPECT_EQ(Pool::Get<ControllerA>(), nullptr);
}

TEST_F(RegistryTest, GetCreateNeverStores) {
    auto one = Pool::GetCreate<Record>();
    auto two = Pool::GetCreate<Record>();
    // Both shared pointers are still held, so the second record cannot reuse the first one's
    // address and the comparison is reliable.
    EXPECT_NE(one.get(), two.get());
    Record* single = Pool::Get<Record>();
    EXPECT_NE(single, one.get());
    EXPECT_NE(single, two.get());

    int made = 0;
    Pool::SetCreate<Record>([&made] {
        auto r = std::make_shared<Record>();
        // The value counts factory runs, so 1 and then 2 below show that each GetCreate calls the
        // factory once.
        r->value = ++made;
        return r;
    });
    EXPECT_EQ(Pool::GetCreate<Record>()->value, 1);
    EXPECT_EQ(Pool::GetCreate<Record>()->value, 2);
    // Registering a factory does not disturb the single record already kept.
    EXPECT_EQ(Pool::Get<Record>(), single);
}

TEST_F(RegistryTest, ClearsEmptyTheirOwnMapOnly) {
    Record* single = Pool::Get<Record>();
    single->value = 3;
    Pool::SetCreate<Record>([] {
        auto r = std::make_shared<Record>();
        r->value = 42;
        return r;
    });
    Pool::ClearAllCreate();
    // 0 instead of 42 means the factory is gone and a default record was made; the 3 on the next
    // check shows the single map was left alone.
    EXPECT_EQ(Pool::GetCreate<Record>()->value, 0);
    EXPECT_EQ(Pool::Get<Record>()->value, 3);

    Pool::SetCreate<Record>([] { return std::make_shared<Record>(Record{42}); });
    Pool::ClearAllSingle();
    // The record holding 3 is gone and Get made a default one. It did not use the factory, which
    // would have given 42.
    EXPECT_EQ(Pool::Get<Record>()->value, 0);
    EXPECT_EQ(Pool::GetCreate<Record>()->value, 42);

    Pool::ClearAll();
    // ClearAll empties the factory map too, so the 42 is gone.
    EXPECT_EQ(Pool::GetCreate<Record>()->value, 0);
}

class Reader : public Kavro::_BaseBehaviour {};

TEST_F(RegistryTest, AccessorsReadTheRegistriesOnEveryUse) {
    auto* reader = Make<Reader>("reader");
    auto config = std::make_shared<Kavro::GameConfig>();
    Pool::Set<Kavro::GameConfig>(config);
    EXPECT_EQ(reader->Config(), config.get());
    Kavro::Game* game = reader->Game();
    ASSERT_NE(game, nullptr) << "an unregistered record is made on first use";
    // The new record is allocated while Pool still holds the old one, so their addresses must
    // differ.
    Pool::Set<Kavro::Game>(std::make_shared<Kavro::Game>());
    EXPECT_NE(reader->Game(), game) << "never cached: a replaced record is seen at once";
    // Services is a behaviour, so when unregistered it reads null instead of being made on first
    // use like Game.
    EXPECT_EQ(reader->Services(), nullptr);

    reader->SetActive(false);
    EXPECT_FALSE(reader->gameObject()->activeSelf());
    // The casts pick the overload. A null object is ignored, and a component switches the object
    // it sits on.
    Kavro::_BaseBehaviour::SetActive(static_cast<engine::GameObject*>(nullptr), true);
    Kavro::_BaseBehaviour::SetActive(static_cast<engine::Component*>(reader), true);
    EXPECT_TRUE(reader->gameObject()->activeSelf());
}

}  // namespace
