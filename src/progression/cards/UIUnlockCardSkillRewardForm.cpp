#include "progression/cards/UIUnlockCardSkillRewardForm.h"

#include "core/events/ScreenEvents.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "data/managers/DataFunction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/cards/CardCommon.h"
#include "screens/rewards/FlyIn.h"

#include <fmt/core.h>

namespace Orbek {
namespace {

/// What the fly-in counts; the Function table gives the same.
constexpr int FlyInGems = 40;

int RewardGems() {
    return GameEntry::Data().GetData<Data::DataFunction>().GetFunctionData(EnumFunction::Card_Unlock)->RewardValue;
}

} // namespace

void UIUnlockCardSkillRewardForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    Widgets().Get<Label>("reward_num").SetText(fmt::format("+{0}", RewardGems()));
    Widgets().Get<Button>("claim_btn").clicked.Connect(WhileOpen(), [this] { OnClaimBtnClick(); });
}

void UIUnlockCardSkillRewardForm::OnClaimBtnClick() {
    SoundExtension::PlaySound(EnumSound::button);
    Data::DataPlayer& player = Cards::Player();
    player.AddGem(RewardGems(), "UnlockCardSkillFunctionReward", false);
    player.userData.unlockRewardInfo[EnumFunction::Card_Unlock] = true;
    player.SaveData();
    GameEntry::Event().Fire<UIUnlockCardSkillRewardFormCloseEventArgs>(this);
    PlayFlyCoinAnim(FlyInGems, FlyInIconCount, ItemType::GEM, CounterEvents::Live);
    Close();
}

} // namespace Orbek
