#pragma once

#include "engine/base/ActiveList.h"
#include "framework/forms/UIGroup.h"

#include <map>

namespace Orbek {

class ObjectPool;
class ObjectPoolManager;
class ResourceManager;

/// Opens, stacks, updates, closes and reuses forms. The game addresses them by id through `UIExtension`.
class UIManager {
public:
    UIManager(ResourceManager& resourceManager, ObjectPoolManager& pools);

    /// Groups added from now on go under `node`, each with a `UIGroupHelper` of that registered component name.
    void SetRoot(Node& node, std::string groupHelperType);
    /// Null until it is set.
    Node* Root() const { return root.Get(); }

    bool HasUIGroup(std::string_view name) const { return groups.contains(name); }
    /// False when the group exists already.
    bool AddUIGroup(const std::string& name, int depth);

    /// The form opens when the loads next finish, even if a pooled one is at hand; a failure is logged as an error.
    /// Returns its serial id. Throws for an unknown group.
    int OpenUIForm(const std::string& assetName, const std::string& groupName, bool pauseCoveredUIForm,
                   std::any userData = {}, int priority = 0);

    /// Safe from the form's own code, and does nothing when it is closed already.
    void CloseUIForm(UIFormLogic& form) { Close(form, false); }
    /// A form that has not opened yet never will.
    void CloseUIForm(int serialId);
    void CloseAllLoadedUIForms() { CloseAll(false); }

    /// Brings an open form to the front of its group.
    void RefocusUIForm(UIFormLogic& form);

    bool IsLoadingUIForm(std::string_view assetName) const;
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    /// The open form of that asset that was opened last, in any group or in the one named; null when there is none.
    UIFormLogic* GetUIForm(std::string_view assetName, std::string_view groupName = {}) const;
    /// In the order they were opened.
    const std::vector<UIFormLogic*>& GetAllLoadedUIForms() const { return forms; }

    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

private:
    struct OpenRequest {
        int serialId;
        std::string assetName;
        std::string groupName;
        bool pauseCoveredUIForm;
        std::any userData;
    };

    void Open(int serialId);
    UIFormLogic& SpawnOrCreate(const OpenRequest& request, UIGroup& group);
    void Close(UIFormLogic& form, bool isShutdown);
    void CloseAll(bool isShutdown);
    void RecycleClosed();

    ResourceManager& resources;
    ObjectPool& pool;
    Handle<Node> root;
    std::string helperType;
    std::map<std::string, UIGroup, std::less<>> groups;
    std::vector<OpenRequest> requests;
    std::vector<UIFormLogic*> forms;
    ActiveList<UIFormLogic> updating;
    std::vector<UIFormLogic*> closed;
    int lastSerialId = 0;
};

} // namespace Orbek
