#include "core/startup/StartupKeys.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Time.h"
#include "framework/Framework.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Orbek {
namespace {

class StartupTest : public GameTest {
protected:
    static std::string Procedure() { return GameEntry::Procedure().CurrentProcedureName(); }

    bool ReachesTheGameScene(double seconds = 5) {
        return game->WaitUntil([] { return Procedure() == "ProcedureLoadingScene"; }, seconds);
    }
};

TEST_F(StartupTest, TheTermsHoldUpTheFirstRunOnlyAndEachStartIsCountedOnce) {
    Launch({.agreed = false});
    EXPECT_FALSE(ReachesTheGameScene());
    Tap("UIAgreementForm/Accept");
    EXPECT_FALSE(IsShown("UIAgreementForm"));
    EXPECT_FALSE(ReachesTheGameScene(1.5)) << "the bar must not have run behind the terms";
    WaitForMainScreen();
    const Data::UserData first = Profile();

    Restart();
    EXPECT_EQ(Profile().userId, first.userId);
    EXPECT_EQ(Profile().totalPlayNum, first.totalPlayNum + 1);
}

TEST_F(StartupTest, DecliningTheTermsQuitsAndTheNextStartAsksAgain) {
    Launch({.agreed = false});
    Wait(1);
    Tap("UIAgreementForm/Cancel");
    EXPECT_TRUE(game->GetGame().QuitRequested());
    game->Restart();
    Wait(1);
    EXPECT_TRUE(IsShown("UIAgreementForm/Accept"));
}

TEST_F(StartupTest, TheTermsOpenTheConfiguredPageOrElseTheShippedOne) {
    Launch({.config = R"({"termsUrl": "https://example.com/terms"})", .agreed = false});
    Wait(1);
    Tap("UIAgreementForm/TermsService");
    EXPECT_TRUE(log.Contains("Open page 'https://example.com/terms'"));

    const Rect text = Playtest::Widget("UIAgreementForm/des")->rect;
    for (float y = text.min.y; y < text.max.y; y += 20)
        for (float x = text.min.x; x < text.max.x; x += 60)
            game->Touch({x, y});
    EXPECT_TRUE(log.Contains("Pages/privacy.html")) << "no tap on the description followed its link";
}

TEST_F(StartupTest, TheBarRunsOnScaledTime) {
    Launch();
    Time::SetScale(0);
    EXPECT_FALSE(ReachesTheGameScene());
    Time::SetScale(1);
    EXPECT_FALSE(ReachesTheGameScene(2.4));
    EXPECT_TRUE(ReachesTheGameScene(0.2));
}

TEST_F(StartupTest, TheEditorModeSkipsTheResourceChecks) {
    Launch({.config = R"({"resourceMode": "editor"})"});
    EXPECT_TRUE(ReachesTheGameScene());
    EXPECT_FALSE(log.Contains("Init resources complete."));
    EXPECT_EQ(GameEntry::Resource().CurrentVariant(), "");
}

TEST_F(StartupTest, TheFirstRunTakesTheSystemsLanguageAndKeepsIt) {
    const auto startUnder = [&](const char* locale) {
        setenv("LC_ALL", locale, 1);
        game->Restart();
        Wait(1);
        unsetenv("LC_ALL");
        return GameEntry::Localization().Language();
    };
    Launch({.agreed = false});
    GameEntry::Setting().SetInt(SettingKey::Language, 0);
    EXPECT_EQ(startUnder("zh_CN.UTF-8"), LanguageId::ChineseSimplified);
    EXPECT_EQ(TextAt("UIAgreementForm/AcceptText"), "同意");
    EXPECT_EQ(startUnder("en_US.UTF-8"), LanguageId::ChineseSimplified);

    GameEntry::Setting().SetInt(SettingKey::Language, 7);
    EXPECT_EQ(startUnder("zh_TW.UTF-8"), LanguageId::English);
}

struct Damage {
    const char* asset;
    const char* bytes;
    const char* error;
};

class DamagedStartupTest : public StartupTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStartupTest, TheLoadingScreenSaysSoAndTheErrorIsLoggedOnce) {
    const Damage damage = GetParam();
    Launch();
    Assets::Get().SetOverlay([&, file = folder.Write("damaged", damage.bytes)](std::string_view assetPath) {
        return assetPath.ends_with(damage.asset) ? std::optional(file) : std::nullopt;
    });
    Wait(5);
    EXPECT_TRUE(IsShown("UIUpdateResourceForm/failure_text"));
    EXPECT_NE(Procedure(), "ProcedureLevel");
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr(damage.error)));
}

INSTANTIATE_TEST_SUITE_P(Assets, DamagedStartupTest,
                         testing::Values(Damage{"/Unit.bytes", "\x7F\x01", "Can not load data table"},
                                         Damage{"/AssetsPath.bytes", "", "Can not find assetId"},
                                         Damage{"/DefaultConfig.txt", "?", "Can not load config"},
                                         Damage{"/Shop.spriteatlas", "{", "Can not load asset"},
                                         Damage{"/Game.scene", "{", "Load scene"}),
                         [](const auto& test) { return std::filesystem::path(test.param.asset).stem().string(); });

} // namespace
} // namespace Orbek
