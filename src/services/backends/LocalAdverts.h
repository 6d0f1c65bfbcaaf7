#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "services/adverts/AdvertProvider.h"

namespace Orbek {

class ObjectTemplate;

/// Stands in for an advert with a short full-screen break that holds the game still. Watched to the end it rewards.
/// Its properties are `breakTemplate` and `parent`, the node under which the break is shown.
class LocalAdverts : public Component, public AdvertProvider {
public:
    static constexpr int BreakSeconds = 5;

    void SetSdkKey(std::string_view) override {}
    void Initialize() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    void ShowRewardedAd(const std::string& adUnitId) override;

    /// Make it behave like a service that is having trouble.
    bool failLoading = false;
    bool failDisplay = false;

protected:
    void Configure(const Properties& properties) override;

private:
    Routine Load();
    Routine Show(AdvertInfo advert);

    std::shared_ptr<ObjectTemplate> breakTemplate;
    Node* parent = nullptr;
    bool ready = false;
};

} // namespace Orbek
