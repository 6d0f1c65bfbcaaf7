#include "framework/forms/UIManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/FrameworkException.h"
#include "framework/forms/UIGroupHelper.h"
#include "framework/pools/ObjectPool.h"
#include "framework/resources/ResourceManager.h"

namespace Orbek {

UIManager::UIManager(ResourceManager& resourceManager, ObjectPoolManager& pools)
    : resources(resourceManager), pool(pools.CreatePool()) {}

void UIManager::SetRoot(Node& node, std::string groupHelperType) {
    root = node;
    helperType = std::move(groupHelperType);
}

bool UIManager::AddUIGroup(const std::string& name, int depth) {
    if (HasUIGroup(name)) {
        return false;
    }
    Node& node = Node::Create("UI Group - " + name, root.Get());
    if (auto component = TypeRegistry::Create<Component>(helperType)) {
        dynamic_cast<UIGroupHelper&>(node.AddComponent(std::move(component))).SetDepth(depth);
    }
    groups.try_emplace(name, node, depth);
    return true;
}

int UIManager::OpenUIForm(const std::string& assetName, const std::string& groupName, bool pauseCoveredUIForm,
                          std::any userData, int priority) {
    if (!HasUIGroup(groupName)) {
        throw FrameworkException("There is no UI group '{0}'.", groupName);
    }
    const int serialId = ++lastSerialId;
    requests.push_back({serialId, assetName, groupName, pauseCoveredUIForm, std::move(userData)});
    resources.Request([this, serialId] { Open(serialId); },
                      [this, serialId, assetName](const std::string& error) {
                          Log::Error("Can not open UI form '{0}': {1}", assetName, error);
                          CloseUIForm(serialId);
                      },
                      AssetReading::OfTemplate(assetName, priority));
    return serialId;
}

void UIManager::Open(int serialId) {
    const auto found = std::ranges::find(requests, serialId, &OpenRequest::serialId);
    if (found == requests.end()) {
        return;
    }
    const OpenRequest request = std::move(*found);
    requests.erase(found);

    UIGroup& group = groups.at(request.groupName);
    UIFormLogic& form = SpawnOrCreate(request, group);
    form.serialId = serialId;
    form.groupName = request.groupName;
    form.pausesCovered = request.pauseCoveredUIForm;
    form.open = true;
    form.paused = form.covered = false;
    forms.push_back(&form);
    updating.Add(form);
    group.BringToFront(form);
    form.GetNode().SetActive(true);
    form.OnOpen(request.userData);
    group.Refresh();
}

UIFormLogic& UIManager::SpawnOrCreate(const OpenRequest& request, UIGroup& group) {
    RecycleClosed();
    if (Node* idle = pool.Spawn(request.assetName)) {
        idle->SetParent(&group.Root());
        return *idle->GetComponent<UIFormLogic>();
    }
    Node& node = Assets::Require<ObjectTemplate>(request.assetName)->Instantiate(&group.Root(), true);
    try {
        auto* form = node.GetComponent<UIFormLogic>();
        if (!form) {
            throw FrameworkException("Its root has no form component.");
        }
        form->assetName = request.assetName;
        form->OnInit(request.userData);
        return *form;
    } catch (...) {
        // Half a form would lie over the screen with nothing to close it.
        node.Destroy();
        throw;
    }
}

void UIManager::CloseUIForm(int serialId) {
    std::erase_if(requests, [&](const OpenRequest& request) { return request.serialId == serialId; });
    if (const auto form = std::ranges::find(forms, serialId, &UIFormLogic::serialId); form != forms.end()) {
        Close(**form, false);
    }
}

void UIManager::Close(UIFormLogic& form, bool isShutdown) {
    if (!std::exchange(form.open, false)) {
        return;
    }
    UIGroup& group = groups.at(form.groupName);
    group.Remove(form);
    std::erase(forms, &form);
    updating.Remove(form);
    closed.push_back(&form);
    form.opening.End();
    form.OnClose(isShutdown);
    form.GetNode().SetActive(false);
    group.Refresh();
}

void UIManager::CloseAll(bool isShutdown) {
    while (!forms.empty()) {
        Close(*forms.back(), isShutdown);
    }
}

void UIManager::RefocusUIForm(UIFormLogic& form) {
    if (form.open) {
        UIGroup& group = groups.at(form.groupName);
        group.BringToFront(form);
        group.Refresh();
        form.OnRefocus();
    }
}

bool UIManager::IsLoadingUIForm(std::string_view assetName) const {
    return std::ranges::find(requests, assetName, &OpenRequest::assetName) != requests.end();
}

UIFormLogic* UIManager::GetUIForm(std::string_view assetName, std::string_view groupName) const {
    const auto found = std::find_if(forms.rbegin(), forms.rend(), [&](const UIFormLogic* form) {
        return form->assetName == assetName && (groupName.empty() || form->groupName == groupName);
    });
    return found == forms.rend() ? nullptr : *found;
}

void UIManager::RecycleClosed() {
    while (!closed.empty()) {
        UIFormLogic& form = *closed.back();
        closed.pop_back();
        form.OnRecycle();
        pool.Unspawn(form.assetName, form.GetNode());
    }
}

void UIManager::Update(float elapseSeconds, float realElapseSeconds) {
    RecycleClosed();
    updating.ForEach([=](UIFormLogic& form) {
        if (!form.paused) {
            form.OnUpdate(elapseSeconds, realElapseSeconds);
        }
    });
}

void UIManager::Shutdown() {
    CloseAll(true);
    requests.clear();
    RecycleClosed();
}

} // namespace Orbek
