/*
 * Runs the cycle of a rewarded advert: initialize, load, show, pass on the outcome and load again.
 * OnStart connects to the initialized signal before it calls Initialize; the other signals are
 * connected and the first load is requested once that signal arrives. ShowAutoAd stores the
 * caller's callback and product, and a reward or a display failure later runs the callback through
 * EndWatching. Closing an advert requests the next load directly, while failures go through
 * ReloadAfter.
 */
#include "services/adverts/RewardVideoAd.h"

#include "core/events/PlayerEvents.h"
#include "core/startup/GameEntry.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Version.h"
#include "engine/scene/Properties.h"
#include "engine/tween/Tween.h"
#include "services/adverts/AdvertProvider.h"
#include "services/adverts/AttributionProvider.h"
#include "services/analytics/TDTracking.h"

#include <utility>

namespace Orbek {
namespace {

// Limits the wait after failed loads to 2^6 = 64 seconds.
constexpr int LongestRetryExponent = 6;
constexpr float ReloadAfterDisplayFailure = 0.01f;

/// Leaves out the ad unit, which is a deployment's own id and does not belong in a log that is uploaded.
std::string Describe(const AdvertInfo& advert) {
    return fmt::format("[{} from {}, revenue {}]", advert.adFormat, advert.network, advert.revenue);
}

} // namespace

void RewardVideoAd::Configure(const Properties& properties) {
    provider = properties.FindComponent<AdvertProvider>("provider");
    installAttribution = properties.FindComponent<InstallAttributionProvider>("installAttribution");
    eventAttribution = properties.FindComponent<EventAttributionProvider>("eventAttribution");
    adUnitId = Deployment::Text("adUnitId");
}

void RewardVideoAd::OnStart() {
    provider->initialized.Connect(WhileAlive(), [this] {
        InitializeRewardedAds();
        installAttribution->Start(Deployment::Text("attributionAppToken"),
                                  InstallAttributionProvider::Environment::Sandbox);
    });
    provider->SetSdkKey(Deployment::Text("SDKKey"));
    provider->Initialize();
    Log::Info("Developer Version of the runtime: {0}", ApplicationVersion());
    Log::Info("Developer init sdk");
    Log::Info("Developer Screen size : {{{0}, {1}}}", static_cast<int>(Screen::Width()),
              static_cast<int>(Screen::Height()));
}

void RewardVideoAd::InitializeRewardedAds() {
    const Lifetime alive = WhileAlive();
    provider->loaded.Connect(alive, [this] {
        // The next failure starts again from the shortest wait.
        retryAttempt = 0;
        Log::Info("加载广告");
    });
    provider->loadFailed.Connect(alive, std::bind_front(&RewardVideoAd::OnLoadFailed, this));
    provider->displayed.Connect(alive, [] { Log::Info("广告开始播放"); });
    provider->clicked.Connect(alive, [] { Log::Info("玩家点击了广告"); });
    provider->revenuePaid.Connect(alive, [](const AdvertInfo& advert) {
        Log::Info("付费广告收入。使用这个回调来跟踪用户收益。{0}", Describe(advert));
    });
    // Leaves the callback alone, so a reward notice is handled alike before or after the closing.
    // If the player closes early, the callback stays stored without running until the next shown
    // advert replaces it.
    provider->hidden.Connect(alive, [this](const AdvertInfo& advert) {
        Log::Info("主动用户关闭广告 {0}", Describe(advert));
        LoadRewardedAd();
    });
    provider->displayFailed.Connect(alive, std::bind_front(&RewardVideoAd::OnDisplayFailed, this));
    provider->rewardReceived.Connect(alive, std::bind_front(&RewardVideoAd::OnRewardReceived, this));
    Log::Info("初始化广告！！！！");
    LoadRewardedAd();
}

void RewardVideoAd::LoadRewardedAd() {
    provider->LoadRewardedAd(adUnitId);
}

bool RewardVideoAd::IsRewardedAdReadyOk() const {
    return provider->IsRewardedAdReady(adUnitId);
}

void RewardVideoAd::ShowAutoAd(Callback watchAdEndCallBack, std::string name, int id, const Callback& displayMessage) {
    // Stored before the readiness test, because the not-ready report below uses both, as does
    // OnRewardReceived when the advert has been watched.
    productName = std::move(name);
    productId = id;
    Log::Info("展示广告");

    const bool ready = IsRewardedAdReadyOk();
    if (displayMessage)
        displayMessage(ready);
    if (ready) {
        // Stored before the show call, so that it is in place for any answer. When no advert is
        // ready, the new callback is dropped unrun, and the caller learns of it through
        // displayMessage or the event below.
        WatchAdEndCallBack = std::move(watchAdEndCallBack);
        provider->ShowRewardedAd(adUnitId);
        return;
    }
    Log::Info("广告没有准备好!!");
    TDTracking::Instance().AdNotReadyEvent(productName, productId);
    GameEntry::Event().Fire<ShowAdNotReadyEventArgs>(this);
}

void RewardVideoAd::OnLoadFailed(const AdvertError& error) {
    // Counted before the wait is computed: failures in a row wait 2, 4, 8, 16 and 32 seconds, then
    // 64 from the sixth on. The limit also keeps the shift within an int however long the failures
    // go on.
    ++retryAttempt;
    ReloadAfter(static_cast<float>(1 << std::min(LongestRetryExponent, retryAttempt)));
    Log::Info("广告加载失败 : {0} + {1}", error.code, error.message);
}

void RewardVideoAd::OnDisplayFailed(const AdvertInfo& advert) {
    // Runs the waiting callback with false, which OfferAdvertReward reports as a failed advert.
    EndWatching(false);
    Log::Info("广告播放失败 {0}", Describe(advert));
    ReloadAfter(ReloadAfterDisplayFailure);
}

void RewardVideoAd::OnRewardReceived(const AdvertInfo& advert) {
    // The callback grants the reward before the success is reported.
    EndWatching(true);
    TDTracking::Instance().AdSuccessEvent(productName, productId, advert.revenue, advert.adUnitIdentifier,
                                          advert.adFormat);
    Log::Info("观看广告成功, 用户获得奖励 {0}", Describe(advert));
}

// Does nothing when no callback is waiting. Since the member is emptied before the call, a
// callback that starts another advert can store a new one without losing it.
void RewardVideoAd::EndWatching(bool rewarded) {
    // Dropped before it runs, so that a repeated notice cannot pay twice.
    if (const Callback callback = std::exchange(WatchAdEndCallBack, nullptr))
        callback(rewarded);
}

// Bound to WhileAlive, as the wait would otherwise call into a destroyed component.
void RewardVideoAd::ReloadAfter(float seconds) {
    // Unscaled: the treasure chest offers its advert while the battle stands still.
    Tween::Wait(seconds).Then([this] { LoadRewardedAd(); }).Unscaled().Play(WhileAlive());
}

} // namespace Orbek
