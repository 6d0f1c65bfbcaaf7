/*
 * Turns the progress of the tutorial into events that show or hide the finger.
 */
#include "screens/common/Guide.h"

#include "core/events/ScreenEvents.h"
#include "core/startup/GameEntry.h"
#include "data/profile/Player.h"

namespace Orbek {

void Guide::Point(const void* sender, Node& target, GuideStep step) {
    if (Player().CheckGuideShouldBeShow(step))
        GameEntry::Event().Fire<ShowGuidePrintFingerEventArgs>(sender, target, step);
}

void Guide::Complete(const void* sender, GuideStep step) {
    // `std::exchange` sets the mark and returns the old one, so completing a step twice fires one
    // event.
    if (!std::exchange(Player().userData.GuideInfo[step], true))
        GameEntry::Event().Fire<HideGuidePrintFingerEventArgs>(sender);
}

} // namespace Orbek
