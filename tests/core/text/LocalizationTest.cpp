/*
 * Starts the game on an unaccepted agreement and switches its language to see that texts, fonts
 * and font materials change together. The cases share the one manager behind
 * GameEntry::Localization(), so each first moves it to the language it needs. The last case builds
 * a manager of its own and feeds it dictionaries directly.
 */
#include "core/assets/LoadCaches.h"
#include "core/text/JsonLocallizationHelper.h"
#include "core/text/LocalizationText.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "support/DataTest.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

class LocalizationTest : public GameTest {
protected:
    LocalizationTest() {
        Launch({.agreed = false});
        Wait(1);
    }
};

TEST_F(LocalizationTest, EveryTextThatTheCodeNamesExistsAndFormatsInBothLanguages) {
    for (const LanguageId language : AllLanguages) {
        GameEntry::Localization().SetLanguage(language);
        // A text that comes back equal to its key counts as missing. Two arguments go to every
        // text, whether it uses them or not.
        for (const TextId id : AllTextIds())
            EXPECT_NE(Localized(id, 1, 2), TextKey(id)) << LanguageName(language);
    }
}

TEST_F(LocalizationTest, AFixedLabelFollowsTheLanguageThereAndBackAndKeepsItsLook) {
    const Label& label = *Playtest::Require("UIAgreementForm/CancelText").GetComponent<Label>();
    // The label reference is held across both switches, so the component has to be updated in
    // place. The second switch leads back to the first language because there are two.
    GameEntry::Localization().NextLanguage();
    EXPECT_EQ(label.Text(), "退出");
    EXPECT_EQ(label.GetFont()->Name(), "CangErYuMoW04-CN-Min SDF");
    EXPECT_EQ(label.GetFontMaterial()->name, "CangErYuMoW04-CN-Min SDF dark-2");

    GameEntry::Localization().NextLanguage();
    EXPECT_EQ(label.Text(), "Quit");
    EXPECT_EQ(label.GetFontMaterial()->name, "MontserratAlternates-Black-11 NewOutline");
}

TEST_F(LocalizationTest, ATextWithAnUnknownLookKeepsItAndIsReported) {
    // The block gets no font, so the reported key has nothing in front of its dash.
    const FontMaterial odd{.name = "odd"};
    TextBlock text;
    text.SetFontMaterial(&odd);
    SetLocalText(text, TextId::UIDungonRewardForm_level_num, 3);
    EXPECT_EQ(text.Text(), "Level 3");
    EXPECT_EQ(text.GetFontMaterial(), &odd);
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre("font key invalid. font_key:-odd"));
}

TEST_F(LocalizationTest, ACopyOfAMaterialCountsAsItsOriginal) {
    const FontMaterial copy{.name = "MontserratAlternates-Black-11 dark (Instance)"};
    TextBlock text;
    text.SetFont(FontLoadManage::GetFont("MontserratAlternates-Black-11 SDF"));
    text.SetFontMaterial(&copy);
    // The language has to change first, because the update by hand picks the look for the current
    // one. The suffix "(Instance)" must not hinder the match.
    GameEntry::Localization().SetLanguage(LanguageId::ChineseSimplified);
    LocalizationText::UpdateLocalTextUI(&text);
    EXPECT_EQ(text.GetFontMaterial()->name, "CangErYuMoW04-CN-Min SDF dark");
}

using DictionaryTextTest = Data::DataTest;

TEST_F(DictionaryTextTest, APlaceThatAsksForPaddingIsShownAsWrittenAndReported) {
    // Padded as asked, one edited text could take gigabytes.
    LocalizationManager& texts = GameEntry::Localization();
    const TextId id = TextId::UIDungonRewardForm_level_num;
    for (const std::string text : {"Level {0:2000000000}", "Level {:>2000000000}"}) {
        // There and back drops the texts.
        texts.NextLanguage();
        texts.PreviousLanguage();
        ASSERT_TRUE(texts.AddRawString(std::string(TextKey(id)), text));
        const std::string shown = Localized(id, 3);
        // EXPECT_EQ would print both strings on a failure, so only the length is printed.
        EXPECT_TRUE(shown == text) << shown.size() << " characters for " << text;
    }
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 2u);
}

TEST(DictionaryTest, TakesOnlyTheCurrentLanguageAndRefusesRepeatedKeysAndOtherShapes) {
    LocalizationManager texts;
    texts.SetParser(&JsonLocallizationHelper::ParseData);
    const char* both = R"([{"language": "ChineseSimplified", "dic": {"yes": "是", "no": "否"}},
                           {"language": "English", "dic": {"yes": "Yes"}}])";
    EXPECT_TRUE(texts.ParseData(both));
    EXPECT_EQ(texts.GetString("yes"), "Yes");
    EXPECT_FALSE(texts.HasString("no"));
    LogCapture log;
    // The first entry is refused because "yes" is already there from the parse above. The others
    // are broken JSON, an object in place of the list, and a number in place of a text.
    for (const char* dictionary : {both, "[", "{}", R"([{"language": "English", "dic": {"a": 1}}])"}) {
        EXPECT_FALSE(texts.ParseData(dictionary)) << dictionary;
        EXPECT_THAT(log.warnings.back(), testing::Not(testing::HasSubstr("json.exception"))) << dictionary;
    }
}

} // namespace
} // namespace Orbek
