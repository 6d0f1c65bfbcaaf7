#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Orbek {

class TextBlock;

/// Keeps the text on its node at the dictionary's text for `dictionaryKey`, in the language's font, whenever the node
/// is shown and when the language changes. Without a key it does nothing.
class LocalizeText : public Component {
protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnActivate() override { Refresh(); }

private:
    void Refresh() const;

    std::string dictionaryKey;
    TextBlock* text = nullptr;
};

} // namespace Orbek
