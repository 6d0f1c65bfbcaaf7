#pragma once

#include "core/forms/UGuiFormEx.h"
#include "core/forms/UIFormParams.h"

namespace Orbek {

/// Flies reward icons to the counter of their currency and closes itself. Opened with a `UIItemsFlyParam`; screens use
/// the functions of FlyIn.h.
class UIItemsFlyForm : public UGuiFormEx {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

private:
    struct FlyItem {
        explicit FlyItem(Node& node);

        Node* item;
        Image* icon;
    };

    void PrepareIcons();
    Vec2 EndPosition() const;
    /// Shows an icon at the start of its flight.
    Node& Launch(int index);

    void PlaySpread(Vec2 end);
    void PlayPointToPoint(Vec2 end);
    void PlaySingleDrop(Vec2 end);
    void ReportArrival() const;

    Node* item = nullptr;
    Node* itemRoot = nullptr;
    std::vector<FlyItem> flyItems;
    UIItemsFlyParam uIItemsFlyParam;
    int arrivals = 0;
};

} // namespace Orbek
