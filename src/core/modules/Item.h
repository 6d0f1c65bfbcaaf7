#pragma once

#include "core/modules/IItem.h"
#include "core/modules/ItemLogic.h"

namespace Orbek {

/// The user data that `ItemComponent` sends through the module with every request to show an item.
struct ShowItemInfo {
    Orbek::ItemLogicType ItemLogicType;
    std::any UserData;

    static ShowItemInfo Create(Orbek::ItemLogicType itemLogicType, std::any userData) {
        return {itemLogicType, std::move(userData)};
    }
};

/// Sits on every item instance and drives its logic. An exception from the logic is logged and goes no further.
class Item final : public Component, public IItem {
public:
    int Id() const override { return m_Id; }
    const std::string& ItemAssetName() const override { return m_ItemAssetName; }
    Node& Handle() const override { return GetNode(); }
    IItemGroup* ItemGroup() const override { return m_ItemGroup; }
    /// Null for an item that was shown without one.
    ItemLogic* Logic() const { return m_ItemLogic; }

private:
    void OnInit(int itemId, const std::string& itemAssetName, IItemGroup& itemGroup, bool isNewInstance,
                const std::any& userData) override;
    void OnRecycle() override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    using Component::OnUpdate;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void InitLogic(const ShowItemInfo& info);
    template <class Body>
    void Guarded(std::string_view hook, Body body);

    int m_Id = 0;
    std::string m_ItemAssetName;
    IItemGroup* m_ItemGroup = nullptr;
    ItemLogic* m_ItemLogic = nullptr;

    Orbek::Handle<Node> initRoot;
    Vec2 initPosition{0.0f};
    /// In the world, unlike the other two.
    float initRotation = 0.0f;
    Vec2 initScale{1.0f};
};

} // namespace Orbek
