/*
 * Drives the settings form through its own buttons and checks what each change reaches: the
 * volumes of the sound groups, the switch knobs and the texts of other screens. Restart then shows
 * which choices are kept, since the new game has to restore them. KnobX reads a switch from its
 * picture, where 0 is on and -64 is off.
 */
#include "core/sound/SoundExtension.h"
#include "engine/scene/Node.h"
#include "support/GameTest.h"

namespace Orbek {
namespace {

using SettingsTest = GameTest;

float KnobX(std::string_view path) {
    return Playtest::Require(path).LocalPosition().x;
}

TEST_F(SettingsTest, TheSwitchesSilenceTheirOwnGroupsAndAreRemembered) {
    Start();
    Tap("setting_btn");
    EXPECT_FALSE(Playtest::Widget("battle_btn")->reachable);
    Tap("ambinence_switich_btn");
    EXPECT_EQ(SoundExtension::GetVolume("Music"), 0);
    EXPECT_EQ(SoundExtension::GetVolume("SFX"), 1);
    Tap("sound_effect_switich_btn");
    EXPECT_EQ(SoundExtension::GetVolume("SFX"), 0);
    EXPECT_EQ(SoundExtension::GetVolume("SFX/UI"), 0);
    // The knob is still sliding when this tap turns the switch on again, so it must come to rest
    // at 0, not at the -64 it was heading for.
    Tap("sound_effect_switich_btn");
    Wait(0.3);
    EXPECT_EQ(KnobX("sound_effect_btn_img"), 0) << "turned back in mid-slide";

    Restart();
    game->Tap("setting_btn");
    EXPECT_EQ(KnobX("ambinence_btn_img"), -64);
    EXPECT_EQ(SoundExtension::GetVolume("Music"), 0);
    EXPECT_EQ(SoundExtension::GetVolume("SFX"), 1);
}

TEST_F(SettingsTest, TheLanguageChangesEverywhereAtOnceAndStays) {
    Start();
    Tap("setting_btn");
    game->Tap("right_btn");
    EXPECT_EQ(TextAt("UISettingForm/title_text"), "设置");
    EXPECT_EQ(TextAt("language_text"), "简体中文");
    EXPECT_EQ(TextAt("single_title"), "战斗 1");
    EXPECT_EQ(TextAt("shop_toggle/tab_name"), "商店");
    EXPECT_EQ(TextAt("EpisodeDisplayText"), "第1章");
    EXPECT_EQ(TextAt("battle_btn/text"), "出战");

    Restart();
    EXPECT_EQ(TextAt("battle_btn/text"), "出战");
    Tap("setting_btn");
    Tap("left_btn");
    Tap("UISettingForm/close_btn");
    EXPECT_EQ(TextAt("HightestLevelText"), "Highest level 1");
}

TEST_F(SettingsTest, RatingNeedsAStorePage) {
    for (const bool hasPage : {false, true}) {
        // Without a storeUrl the rating button cannot be used, while the privacy button works
        // either way.
        Start({.config = hasPage ? R"({"storeUrl": "https://store.example/orbek"})" : ""});
        Tap("setting_btn");
        EXPECT_EQ(IsInteractable("rate_us_btn"), hasPage);
        EXPECT_TRUE(IsInteractable("privacy_btn"));
    }
}

} // namespace
} // namespace Orbek
