#include "screens/common/Guide.h"

#include "core/events/ScreenEvents.h"
#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"

namespace Orbek {
namespace {

Data::DataPlayer& Player() {
    return GameEntry::Data().GetData<Data::DataPlayer>();
}

} // namespace

void Guide::Point(const void* sender, Node& target, GuideStep step) {
    if (Player().CheckGuideShouldBeShow(step))
        GameEntry::Event().Fire<ShowGuidePrintFingerEventArgs>(sender, target, step);
}

void Guide::Complete(const void* sender, GuideStep step) {
    if (!std::exchange(Player().userData.GuideInfo[step], true))
        GameEntry::Event().Fire<HideGuidePrintFingerEventArgs>(sender);
}

} // namespace Orbek
