#include "core/text/LocalizeText.h"

#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "engine/scene/Properties.h"
#include "engine/text/TextBlock.h"
#include "framework/localization/LocalizationManager.h"

namespace Orbek {

void LocalizeText::Configure(const Properties& properties) {
    properties.Read("dictionaryKey", dictionaryKey);
}

void LocalizeText::OnCreate() {
    if (dictionaryKey.empty())
        return;
    text = GetNode().GetComponent<TextBlock>();
    GameEntry::Localization().TextsChanged.Connect(WhileAlive(), [this] { Refresh(); });
}

void LocalizeText::Refresh() const {
    if (!text || !IsActive())
        return;
    text->SetText(GameEntry::Localization().GetString(dictionaryKey));
    // The loading screen is up before the fonts are; until then the English font's fallback draws Chinese.
    if (LocalizationText::IsReady())
        LocalizationText::UpdateLocalTextUI(text);
}

} // namespace Orbek
