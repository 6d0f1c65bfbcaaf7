#pragma once

#include "core/forms/UGuiFormEx.h"
#include "core/forms/UIFormParams.h"
#include "screens/main/CurrencyBar.h"
#include "screens/main/MainTabs.h"
#include "screens/main/TitleBar.h"

#include <optional>

namespace Orbek {

class ObjectTemplate;

namespace Data {
class DataPlayer;
}

/// The shell around the battlefield and the pages: counters and a title above, five tabs below. Opened once, with a
/// `UIMainParam`. The tabs are in UIMainFormTabs.cpp.
class UIMainForm : public UGuiFormEx {
public:
    /// Brings the tabs' locks and red dots up to date.
    void RefreshUI();
    void UpdateCurrencyText();
    void SetLanguage();

protected:
    void Configure(const Properties& properties) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

private:
    Node& CreateBottomInfo(Node& parent) const;
    void OnBattleStateChanged(const BattleStateChangedEventArgs& event);
    void BeginRun();
    void EndRun();

    void ConnectDebugButtons();
    void OnAddFoodBtnClick();
    void OnAddGemBtnClick();
    void OnAddDungeonKeyClick();

    void ConnectTabs();
    Toggle& ToggleOf(const MainTab& tab) const;
    Toggle& ToggleOf(MainFormToggleType type) const;
    Node& PartOf(const MainTab& tab, std::string_view path) const;
    static void ChangeToggleSortingOrder(const Toggle& toggle);
    void ShowToggleState(const Toggle& toggle);
    void OnToggleChanged(const MainTab& tab, bool isOn);
    void EnterTab(const MainTab& tab);
    void SelectBattleTab();
    void OnBattlePrepareFormToggleChange() { SelectBattleTab(); }
    void OnPlayerGemsShortage();
    bool IsUnlocked(const MainTab& tab) const;
    void RefreshRedPoint(const MainTab& tab);
    void functionUnlockPoint(const TabLock& lock, bool unlocked);
    void ShowLockTip(const TabLock& lock);
    void PointAtNewTab();

    std::shared_ptr<const ObjectTemplate> uiBattlingFormPrefab;
    std::optional<UIMainParam> uiMainParam;
    Data::DataPlayer* dataPlayer = nullptr;
    /// A settlement still counts as `Battling`.
    BattleState currentBattleState = BattleState::Stop;
    std::optional<CurrencyBar> currencies;
    std::optional<TitleBar> titles;
    Node* bottomToggles = nullptr;
};

} // namespace Orbek
