#pragma once

#include <string>

namespace Orbek {

class Button;
class Label;
struct Sprite;

namespace Data {
struct WorkshopData;
}

/// How the workshop's page, rows and popup show an attribute and a price.
namespace WorkshopDisplay {

const Sprite* Icon(const Data::WorkshopData& attribute);

/// The attribute's value at a level, in its row's format: "x1.08", "6%".
std::string ValueText(const Data::WorkshopData& attribute, int level);

/// A price that cannot be paid is red, and its button cannot be pressed.
void ShowAffordable(Button& button, Label& price, bool isAffordable);

} // namespace WorkshopDisplay
} // namespace Orbek
