/*
 * Binds each behaviour class to the text name under which the registry knows it. It has to run
 * before a template that uses one of these names is built.
 */
#include "core/forms/FormComponents.h"

#include "core/forms/ScreenFit.h"
#include "core/forms/UGuiGroupHelper.h"
#include "core/forms/UIAnimations.h"
#include "core/forms/UIBehavior.h"
#include "core/forms/UIBgEffects.h"
#include "core/forms/UIBtnHold.h"
#include "core/forms/UIMask.h"
#include "core/forms/UIPointerBehaviours.h"
#include "engine/scene/TypeRegistry.h"

namespace Orbek {

void RegisterFormComponents(TypeRegistry& types) {
    // The string is the key and the class name is not, so a class can be renamed freely, while
    // changing its string breaks the templates that use it.
    types.AddComponent<UGuiGroupHelper>("UGuiGroupHelper");
    types.AddComponent<UIMask>("UIMask");
    types.AddComponent<UIBehavior>("UIBehavior");
    types.AddComponent<UIBtnHold>("UIBtnHold");
    types.AddComponent<UIBtnBgEffect>("UIBtnBgEffect");
    types.AddComponent<UIToggleBgEffect>("UIToggleBgEffect");
    types.AddComponent<UIPopupClose>("UIPopupClose");
    types.AddComponent<MouseScroll>("MouseScroll");
    // The spelling is part of the key and must match the templates letter for letter.
    types.AddComponent<UISefaAreaAdapt>("UISefaAreaAdapt");
    types.AddComponent<TallScreenFit>("TallScreenFit");
    types.AddComponent<UISpeedUpAnim>("UISpeedUpAnim");
    types.AddComponent<Rotator>("Rotator");
    types.AddComponent<IntervalParticleSystemPlayer>("IntervalParticleSystemPlayer");
}

} // namespace Orbek
