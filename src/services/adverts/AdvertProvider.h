/*
 * Defines what an advert service has to offer and the data its answers carry. Requests go in
 * through the virtual methods and outcomes come back through the signals, so a user connects to a
 * signal before making the call that leads to it.
 */
#pragma once

#include "engine/base/Signal.h"

#include <string>
#include <string_view>

namespace Orbek {

struct AdvertInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string network;
    double revenue = 0.0;
};

struct AdvertError {
    std::string code;
    std::string message;
};

/// The service behind `RewardVideoAd`. It answers through its signals, in a later tick than the call.
class AdvertProvider {
public:
    virtual ~AdvertProvider() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Initialize() = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    Signal<> initialized;
    Signal<> loaded;
    Signal<const AdvertError&> loadFailed;
    Signal<> displayed;
    Signal<> clicked;
    Signal<const AdvertInfo&> revenuePaid;
    // RewardVideoAd loads the next advert on this signal, so an implementation has to emit it
    // after a normal showing too.
    Signal<const AdvertInfo&> hidden;
    Signal<const AdvertInfo&> displayFailed;
    Signal<const AdvertInfo&> rewardReceived;
};

} // namespace Orbek
