/*
 * Shows items whose logic notes its hooks in a journal and compares the sequence tick by tick.
 * ShowItem starts a load that ends in the next tick with init, show and update; a hidden item is
 * recycled in a later tick, and its instance goes back to the group's pool for reuse. Actions
 * passed as user data let an item hide others or throw in the middle of an update. Further tests
 * cover misuse, failed loads, release from the pool and groups set up by a scene.
 */
#include "core/events/ItemEvents.h"
#include "core/modules/ItemComponent.h"
#include "data/managers/DataItem.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "support/InlineContent.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto Coin = "Assets/GameMain/Items/Coin.prefab";

// Lives outside the fixture so that the hooks can reach it and the shutdown notes can still be
// read after the game is gone. For the same reason it has to be cleared between tests.
std::vector<std::string> journal;

/// Notes its hooks, and runs the action that it is shown with in its next update.
class Noting : public ItemLogic {
protected:
    void Note(std::string_view hook) const { journal.push_back(fmt::format("{} {}", hook, Item().Id())); }

    void OnInit(const std::any& userData) override {
        ItemLogic::OnInit(userData);
        Note("init");
    }
    void OnShow(const std::any& userData) override {
        ItemLogic::OnShow(userData);
        // The pointer form of any_cast gives null instead of throwing when the user data is
        // missing or of another type, so an item shown without an action simply has none.
        const auto* given = std::any_cast<std::function<void()>>(&userData);
        action = given ? *given : nullptr;
        Note("show");
    }
    void OnUpdate(float, float) override {
        Note("update");
        // The action is taken out before it runs, so it runs once even if it throws or hides this
        // item.
        if (action)
            std::exchange(action, nullptr)();
    }
    void OnHide(bool isShutdown, const std::any& userData) override {
        ItemLogic::OnHide(isShutdown, userData);
        Note(isShutdown ? "shutdown" : "hide");
    }
    void OnRecycle() override { Note("recycle"); }

    std::function<void()> action;
};

class OtherNoting final : public Noting {};

class ItemTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        journal.clear();
    }

    static ItemComponent& Items() { return GameEntry::Item(); }
    template <class Logic = Noting>
    static void Show(int id, std::function<void()> action = {}, const char* asset = Coin,
                     const char* group = "Default") {
        Items().ShowItem(id, ItemLogicType::Of<Logic>(), asset, group, 0, std::move(action));
    }
    /// What has been noted up to the end of one more tick.
    std::vector<std::string> Tick() {
        game->Tick();
        return std::exchange(journal, {});
    }
};

TEST_F(ItemTest, AnItemOfTheTableLoadsShowsAndIsReusedAtOnceAsItFirstWas) {
    const Data::ItemData* row = GameEntry::Data().GetData<Data::DataItem>().GetItemData(500001);
    EventRecorder<ShowItemSuccessEventArgs> shown(GameEntry::Event());
    EventRecorder<ShowItemUpdateEventArgs> progress(GameEntry::Event());
    EventRecorder<HideItemCompleteEventArgs> hidden(GameEntry::Event());
    Show(1, {}, row->AssetPath.c_str(), row->ItemGroupData.Name.c_str());
    EXPECT_TRUE(Items().IsLoadingItem(1));
    EXPECT_THAT(Tick(), ElementsAre("init 1", "show 1", "update 1"));
    Node& node = Items().GetItem(Coin)->Handle();
    EXPECT_EQ(node.Path(), "Launcher/Item/Item Instances/Item Group - Default/Coin");

    // The node is then moved, turned, scaled and taken from its parent, so that reuse has to
    // restore its whole placement and not just part of it.
    const Affine placement = node.WorldTransform();
    node.SetParent(nullptr);
    node.SetLocalPosition({3, 4});
    node.SetLocalAngle(40);
    node.SetLocalScale(9);
    Items().HideItem(1, 42);
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_THAT(Tick(), ElementsAre("hide 1", "recycle 1"));
    EXPECT_EQ(std::any_cast<int>(hidden.events.at(0).UserData), 42);

    Show(2);
    // The item is there without a tick because its instance came from the pool. Its logic is kept
    // as well: "init" is not noted again.
    EXPECT_EQ(&Items().GetItem(2)->Handle(), &node);
    EXPECT_EQ(node.WorldTransform(), placement);
    EXPECT_EQ(shown.events.size(), 1u) << "the event must be queued";
    EXPECT_THAT(Tick(), ElementsAre("show 2", "update 2"));
    EXPECT_GT(shown.events.at(0).Duration, 0);
    EXPECT_EQ(shown.events.at(1).Duration, 0);
    // Load progress is not reported here; a component has to be told to send those events, as the
    // scene test at the end does.
    EXPECT_TRUE(progress.events.empty());

    Items().HideAllLoadedItems();
    Tick();
    // The same instance is reused with another logic class, so a new logic is initialised and must
    // be the only one found on the node.
    Show<OtherNoting>(3);
    EXPECT_THAT(Tick(), ElementsAre("init 3", "show 3", "update 3"));
    EXPECT_EQ(node.GetComponent<ItemLogic>(), Items().GetItem(3)->Logic());
}

TEST_F(ItemTest, AnItemHiddenWhileLoadingNeverShowsAndItsIdIsFreeAtOnce) {
    Show(1);
    Items().HideItem(1);
    Show(1);
    Show(2, {}, "Assets/GameMain/Items/Missing.prefab");
    Items().HideItem(2);
    Items().ShowItem(3, ItemLogicType::Of<Noting>(), Coin, "Default", 5);
    // Id 1 was requested twice, but the first request was cancelled, so its hooks appear once.
    // Item 2 has no asset, and hiding it in time also spares the warning of a failed load.
    EXPECT_THAT(Tick(), ElementsAre("init 1", "show 1", "init 3", "show 3", "update 1", "update 3"));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    // Ending the game with items still shown runs OnHide with the shutdown flag and no recycling.
    game.reset();
    EXPECT_THAT(journal, ElementsAre("shutdown 1", "shutdown 3"));
}

TEST_F(ItemTest, AnUpdateGoesOnPastItemsThatHideOrThrow) {
    Show(1, [] {
        Items().HideItem(1);
        Items().HideItem(2);
    });
    Show(2);
    Show(3, [] { throw std::runtime_error("oops"); });
    Show(4);
    std::vector<std::string> noted = Tick();
    // Drops the notes of loading, so that the comparison starts with the update round.
    noted.erase(noted.begin(), std::ranges::find(noted, "update 1"));
    // Item 2 is hidden before its turn and gets no update. Item 3 notes its update and then
    // throws, which must not keep item 4 from its own.
    EXPECT_THAT(noted, ElementsAre("update 1", "hide 1", "hide 2", "update 3", "update 4"));
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre("Item '[3]Assets/GameMain/Items/Coin.prefab' OnUpdate with exception 'oops'."));
}

TEST_F(ItemTest, AnItemThatHidesItselfBeforeItIsShownCanStillBeHiddenLater) {
    struct Hasty final : Noting {
        void OnInit(const std::any& userData) override {
            Noting::OnInit(userData);
            // OnInit runs before the group knows the item, so this call fails and is logged as an
            // error; the item must stay in a state that a later hide can still end.
            Items().HideItem(1);
        }
    };
    Show<Hasty>(1);
    Tick();
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("'Default' not exists specified Item '[1]")));
    Items().HideAllLoadedItems();
    EXPECT_THAT(Tick(), ElementsAre("hide 1", "recycle 1"));
    EXPECT_EQ(Items().GetItemGroup("Default")->ItemCount(), 0);
}

TEST_F(ItemTest, AnItemThatHidesAgainFromItsOnHideIsHiddenOnceAndTheOthersWithIt) {
    struct Echoing final : Noting {
        void OnHide(bool isShutdown, const std::any& userData) override {
            Noting::OnHide(isShutdown, userData);
            // Calls back into the hiding that is under way. Item 1 must not be hidden a second
            // time, while item 2 is hidden inside this call and so is recycled before item 1.
            Items().HideItem(Item().Id());
            Items().HideAllLoadedItems();
        }
    };
    Show<Echoing>(1);
    Show(2);
    Tick();
    Items().HideItem(1);
    EXPECT_THAT(Tick(), ElementsAre("hide 1", "hide 2", "recycle 2", "recycle 1"));
    EXPECT_EQ(Items().GetItemGroup("Default")->ItemCount(), 0);
}

TEST_F(ItemTest, MisuseThrowsAndAFailedLoadIsWarnedOfAndPassedOn) {
    // Compares the whole message, and takes std::exception so that the concrete class does not
    // matter.
    const auto throws = [](const char* message) { return ThrowsMessage<std::exception>(testing::StrEq(message)); };
    Show(1);
    EXPECT_THAT([] { Show(1); }, throws("Item '1' is already being loaded."));
    Tick();
    // The same call as before the tick, but the item has now arrived, so the message speaks of an
    // existing id and not of a load.
    EXPECT_THAT([] { Show(1); }, throws("Item id '1' is already exist."));
    EXPECT_THAT([] { Show(2, {}, ""); }, throws("Item asset name is invalid."));
    EXPECT_THAT([] { Show(2, {}, Coin, "Loot"); }, throws("Item group 'Loot' is not exist."));
    EXPECT_THAT([] { Items().HideItem(2); }, throws("Can not find item '2'."));
    EXPECT_FALSE(Items().AddItemGroup("Default", 1, 1, 1, 0));

    EventRecorder<ShowItemFailureEventArgs> failures(GameEntry::Event());
    Items().SetItemInstanceLocked(nullptr, true);
    // A missing asset does not throw at the call. The failure comes with the tick, as an event and
    // a warning, and the id is no longer loading afterwards.
    Show(2, {}, "Nothing");
    Tick();
    EXPECT_THAT(failures.events.at(0).ErrorMessage, HasSubstr("Load Item failure, asset name 'Nothing', status '"));
    EXPECT_THAT(log.warnings, ElementsAre("Item is invalid.", HasSubstr("Show item failure, item id '2'")));
    EXPECT_FALSE(Items().IsLoadingItem(2));
}

TEST_F(ItemTest, APoolOverCapacitySparesLockedAndImportantInstances) {
    Items().AddItemGroup("Few", 1, 2, 10, 0);
    // Handles turn null when their node is destroyed, so the instances can be checked after the
    // pool has let them go.
    std::vector<Handle<Node>> instances;
    for (int id = 0; id < 4; ++id) {
        Show(id, {}, Coin, "Few");
        Tick();
        instances.emplace_back(Items().GetItem(id)->Handle());
    }
    Items().SetItemInstanceLocked(Items().GetItem(0), true);
    Items().SetInstancePriority(Items().GetItem(1), 5);
    Items().HideAllLoadedItems();
    const auto alive = [&] {
        std::vector<bool> flags;
        for (const Handle<Node>& instance : instances)
            flags.push_back(instance.Get() != nullptr);
        return flags;
    };
    Wait(2);
    // Four instances are over the capacity of 2, so two have to go: the ones with neither a lock
    // nor a raised priority.
    EXPECT_THAT(alive(), ElementsAre(true, true, false, false));
    Wait(10);
    // By now 12 seconds have passed, more than the 10 after which an instance expires. Priority
    // does not help against that, but the lock does.
    EXPECT_THAT(alive(), ElementsAre(true, false, false, false));
}

TEST_F(ItemTest, TheSceneCanAddGroupsAndAskForLoadProgress) {
    // Lists "Loot" twice: the second entry only causes a warning, and the group keeps the settings
    // of the first, with the default capacity of 16.
    Node& node = InstantiateBaked(R"({"name": "Items", "components": [{"type": "ItemComponent", "properties": {
        "enableShowItemUpdateEvent": true, "enableShowItemDependencyAssetEvent": true,
        "itemGroups": [{"Name": "Loot", "InstanceExpireTime": 5}, {"Name": "Loot"}]}}]})");
    auto& items = *node.GetComponent<ItemComponent>();
    Tick();
    EXPECT_THAT(log.warnings, ElementsAre("Add item group 'Loot' failure."));
    EXPECT_EQ(items.GetItemGroup("Loot")->InstanceCapacity(), 16);

    EventRecorder<ShowItemUpdateEventArgs> progress(GameEntry::Event());
    EventRecorder<ShowItemDependencyAssetEventArgs> dependencies(GameEntry::Event());
    items.ShowItem(1, {}, Coin, "Loot");
    Tick();
    EXPECT_EQ(progress.events.at(0).Progress, 1);
    EXPECT_EQ(dependencies.events.at(0).DependencyAssetName, "Assets/GameMain/Res/Atlas/Icons.spriteatlas");
}

} // namespace
} // namespace Orbek
