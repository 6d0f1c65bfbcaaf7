#pragma once

#include "core/startup/BuildInfo.h"
#include "engine/scene/Component.h"
#include "framework/localization/LocalizationManager.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Orbek {

class ObjectTemplate;

/// What the game needs before anything can be loaded: the build information, the dictionary and the two start-up forms.
class BuiltinDataComponent : public Component {
public:
    void InitBuildInfo();
    /// Reads the current language's dictionary, now and after every change of language.
    void InitDefaultDictionary();

    /// Empty until `InitBuildInfo` succeeds.
    const std::optional<Orbek::BuildInfo>& BuildInfo() const { return m_BuildInfo; }

    /// Null when the asset could not be loaded.
    const ObjectTemplate* UpdateResourceFormTemplate() const { return m_UpdateResourceFormTemplate.get(); }
    const ObjectTemplate* AgreementFormTemplate() const { return m_AgreementFormTemplate.get(); }

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

private:
    /// Hands the current language's texts to the localization, and nothing of a dictionary that is refused.
    void ReadDictionary();
    void LoadTemplates();
    void OnFilesReplaced();

    std::string buildInfoName;
    std::string defaultDictionaryName;
    std::string updateResourceFormAsset;
    std::string agreementFormAsset;
    std::shared_ptr<ObjectTemplate> m_UpdateResourceFormTemplate;
    std::shared_ptr<ObjectTemplate> m_AgreementFormTemplate;
    std::optional<Orbek::BuildInfo> m_BuildInfo;
    /// The texts of each dictionary read since the files last changed, none for one that could not be, so that a change
    /// of language there and back neither reads nor warns of a file again.
    std::map<std::string, std::optional<LocalizationManager::Texts>, std::less<>> dictionaries;
};

} // namespace Orbek
