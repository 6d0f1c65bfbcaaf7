#pragma once

#include "core/events/GameEnums.h"
#include "core/text/TextId.h"

#include <string>

namespace Orbek {

class Button;
class Label;
class Node;
class Slider;
class UIBehavior;

namespace Data {
struct UserData;
}

/// One event on the dungeon tab: its tier, its progress, the way in, and the mask for the days it is closed.
class EventPanel {
public:
    /// The names of the panel's nodes begin with `prefix`.
    EventPanel(const UIBehavior& widgets, LevelType eventType, const std::string& prefix, TextId tierTextId);

    void Show(Data::UserData& userData, LevelType todaysEvent);
    void OpenPrepareForm() const;

    Button& EnterButton() const { return enterBtn; }

private:
    LevelType type;
    TextId tierFormat;
    bool isFreeEnter = false;

    Button& enterBtn;
    Label& tierText;
    Label& levelProcessText;
    Slider& levelProcessBar;
    Node& freeText;
    Node& key;
    Node& unlockMask;
};

} // namespace Orbek
