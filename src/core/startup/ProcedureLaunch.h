#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/fsm/ProcedureManager.h"
#include "framework/localization/LocalizationManager.h"

namespace Orbek {

/// The entrance: puts the loading screen up and chooses the language. It lasts one update.
class ProcedureLaunch final : public ProcedureBase {
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

    void InitLanguageSettings() const;
    static void InitCurrentVariant();

    /// The system cultures that do not start in English.
    const OrderedMap<std::string, LanguageId> cultureNameList{{"zh-CN", LanguageId::ChineseSimplified}};
};

} // namespace Orbek
