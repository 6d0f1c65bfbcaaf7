/*
 * Starts the flying icons and moves a counter as they land. PlayFlyCoinAnim works back from the
 * amount already in the profile to the one before the reward, and gives the flight a `Count` as
 * its callback; each landing then fires one event with the old and the next amount.
 */
#include "screens/rewards/FlyIn.h"

#include "core/events/ScreenEvents.h"
#include "core/forms/UIExtension.h"
#include "core/forms/UIFormParams.h"
#include "core/startup/GameEntry.h"
#include "data/profile/Player.h"

namespace Orbek {
namespace {

BIorF AmountHeld(ItemType itemType) {
    const Data::UserData& profile = Player().userData;
    switch (itemType) {
    case ItemType::COIN:
        return profile.coinNum;
    case ItemType::REDBOTTLE:
        return BIorF(profile.redBottleNum);
    case ItemType::GEM:
        return BIorF(profile.gem);
    default:
        return {};
    }
}

/// Takes one step each time it is called.
struct Count {
    ItemType itemType;
    CounterEvents events;
    BIorF last;
    BIorF now;
    BIorF step;
    int arrivalsLeft;

    void operator()() {
        // Amounts at or past the goal are cut to `now`, and a step of zero or less goes there at
        // once.
        BIorF next = last + step;
        // A step can be too small to move a large total, so the last arrival ends the count in any case.
        const bool isLast = --arrivalsLeft <= 0 || next.f >= now.f || step.f <= 0;
        if (isLast)
            next = now;
        if (events == CounterEvents::Held)
            GameEntry::Event().Fire<ItemUIChangeEventArgs2>(nullptr, last, next, false, isLast, itemType);
        else
            GameEntry::Event().Fire<ItemUIChangeEventArgs>(nullptr, static_cast<std::int64_t>(last),
                                                           static_cast<std::int64_t>(next), false, isLast, itemType);
        last = next;
    }
};

} // namespace

void PlayFlyIn(ItemType itemType, std::function<void()> onArrival, int flyItemCount) {
    UIExtension::OpenUIForm(EnumUIForm::UIItemsFlyForm,
                            UIItemsFlyParam::Create(itemType, UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack,
                                                    flyItemCount, std::move(onArrival), {Vec3(0.0f)}));
}

void PlayFlyCoinAnim(int deltaItemCount, int flyItemCount, ItemType itemType, CounterEvents events) {
    const BIorF now = AmountHeld(events == CounterEvents::Held ? itemType : ItemType::GEM);
    const BIorF last = now - BIorF(deltaItemCount);
    // Rounded up so the steps cover the whole amount: 10 over 6 icons gives 2, so 90 runs 92, 94,
    // 96, 98, 100 and the sixth arrival stays at 100. `flyItemCount` must be above zero.
    const BIorF step(static_cast<int>(std::ceil(static_cast<double>(deltaItemCount) / flyItemCount)));
    // Sent before the icons start, so the counter can go back to the old amount although the
    // profile already holds the new one.
    if (events == CounterEvents::Held)
        GameEntry::Event().Fire<ItemUIChangeEventArgs2>(nullptr, last, BIorF(0), true, false, itemType);
    PlayFlyIn(itemType, Count{itemType, events, last, now, step, flyItemCount}, flyItemCount);
}

} // namespace Orbek
