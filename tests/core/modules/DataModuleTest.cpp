/*
 * Registers managers that write their phases to a journal and compares the exact sequence. The
 * first tests call DataManager directly, covering order, lookup and removal. The later ones let a
 * DataComponent build its managers from a list of type names in a baked scene, where one bad entry
 * has to stop the whole list.
 */
#include "core/modules/DataComponent.h"
#include "framework/FrameworkException.h"
#include "support/FrameworkTest.h"

namespace Orbek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each letter makes a class of its own, which allows several managers side by side although one
// class may be registered only once. The letter is also the name by which a manager is looked up.
template <char Letter>
struct Manager : Data::Data {
    static void Note(std::string_view phase) { FrameworkTest::Note(fmt::format("{0} {1}", phase, Letter)); }

    std::string Name() const override { return {Letter}; }
    void Init() override { Note("init"); }
    void Preload() override {}
    void Load() override { Note("load"); }
    void AllLoaded() override { Note("all loaded"); }
    void Unload() override { Note("unload"); }
    void Shutdown() override { Note("shutdown"); }
};

class DataModuleTest : public FrameworkTest {
protected:
    DataManager data;
};

// The profile reads what the other managers hold, wherever the launcher lists it.
TEST_F(DataModuleTest, RunsByPriorityThenByOrderTellsEachWhenAllHaveLoadedAndShutsDownInReverse) {
    data.AddData<Manager<'a'>>();
    data.AddData<Manager<'b'>>(5);
    data.AddData<Manager<'c'>>();
    data.LoadAllData();
    data.Shutdown();
    // With priority 5, b comes first although it was added second; a and c share the default and
    // keep the order in which they were added. AllLoaded starts only after the last Load. No
    // "init" or "unload" appears, since LoadAllData and Shutdown do not bring them about.
    EXPECT_THAT(Journal(), ElementsAre("load b", "load a", "load c", "all loaded b", "all loaded a", "all loaded c",
                                       "shutdown c", "shutdown a", "shutdown b"));
    EXPECT_EQ(data.DataCount(), 0);
}

TEST_F(DataModuleTest, KnowsOneManagerOfAClassUntilItIsRemoved) {
    auto& manager = data.AddData<Manager<'a'>>();
    // Has the same class and name as the registered manager, so only its identity can tell
    // RemoveData that it does not belong.
    Manager<'a'> stranger;
    EXPECT_EQ(data.GetData("a"), &manager);
    EXPECT_THROW(data.GetData(""), FrameworkException);
    EXPECT_THROW(data.AddData<Manager<'a'>>(), FrameworkException);
    EXPECT_THROW(data.RemoveData(stranger), FrameworkException);

    data.RemoveData<Manager<'a'>>();
    // Would add "init a" to the journal if the removed manager were still listed.
    data.InitAllData();
    EXPECT_THAT(Journal(), ElementsAre("unload a", "shutdown a"));
    EXPECT_THROW(data.GetData<Manager<'a'>>(), FrameworkException);
    // By name a missing manager gives null, whereas by class it throws.
    EXPECT_EQ(data.GetData("a"), nullptr);
}

TEST_F(DataModuleTest, OneMisspeltOrRepeatedNameLeavesNoManagerRegistered) {
    TypeRegistry::Get().AddComponent<DataComponent>("DataComponent");
    TypeRegistry::Get().Add<Data::Data, Manager<'a'>>("A");
    for (const auto& [second, error] :
         {std::pair("B", "Can not find data type 'B'."), std::pair("A", "Data type 'A' is listed twice.")}) {
        const std::string items = std::string(R"([{"dataTypeName": "A"}, {"dataTypeName": ")") + second + R"("}])";
        const Node& node = InstantiateBaked(
            R"({"components": [{"type": "DataComponent", "properties": {"dataItems": )" + items + "}}]}");
        Tick();
        EXPECT_EQ(node.GetComponent<DataComponent>()->DataCount(), 0) << second;
        // The first entry, A, is valid in both cases, and even so it must not be initialised.
        EXPECT_THAT(Journal(), IsEmpty()) << second;
        // Taking the errors out leaves the log empty for the second case, which expects exactly
        // one message.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(error));
    }
}

TEST_F(DataModuleTest, AListedManagerIsMadeWhateverItsEnableFlagSays) {
    TypeRegistry::Get().AddComponent<DataComponent>("DataComponent");
    TypeRegistry::Get().Add<Data::Data, Manager<'a'>>("A");
    InstantiateBaked(R"({"components": [{"type": "DataComponent",
        "properties": {"dataItems": [{"enable": false, "dataTypeName": "A"}]}}]})");
    Tick();
    // The flag is false in the list, and the manager is initialised all the same.
    EXPECT_THAT(Journal(), ElementsAre("init a"));
}

} // namespace
} // namespace Orbek
