#pragma once

#include "services/SoleComponent.h"

#include <functional>
#include <string>

namespace Orbek {

class AdvertProvider;
class EventAttributionProvider;
class InstallAttributionProvider;
struct AdvertError;
struct AdvertInfo;

/// Keeps one rewarded advert loaded and shows it on request. Screens go through `OfferAdvertReward`.
class RewardVideoAd : public SoleComponent<RewardVideoAd> {
public:
    using Callback = std::function<void(bool)>;

    void LoadRewardedAd();
    bool IsRewardedAdReadyOk() const;

    /// `watchAdEndCallBack` runs at most once: with true for a reward, with false when the advert cannot be displayed,
    /// and never when none is ready or the player closes it early. `displayMessage` is told at once whether one is
    /// ready.
    void ShowAutoAd(Callback watchAdEndCallBack, std::string productName, int productId,
                    const Callback& displayMessage = {});

    EventAttributionProvider& EventAttribution() const { return *eventAttribution; }

protected:
    void Configure(const Properties& properties) override;
    void OnStart() override;

private:
    void InitializeRewardedAds();
    void OnLoadFailed(const AdvertError& error);
    void OnDisplayFailed(const AdvertInfo& advert);
    void OnRewardReceived(const AdvertInfo& advert);
    void EndWatching(bool rewarded);
    void ReloadAfter(float seconds);

    AdvertProvider* provider = nullptr;
    InstallAttributionProvider* installAttribution = nullptr;
    EventAttributionProvider* eventAttribution = nullptr;
    std::string adUnitId;
    int retryAttempt = 0;
    Callback WatchAdEndCallBack;
    std::string productName;
    int productId = 0;
};

} // namespace Orbek
