/*
 * Drops a form's event subscriptions once the base has ended its routines.
 */
#include "core/forms/UGuiFormEx.h"

namespace Orbek {

void UGuiFormEx::OnClose(bool isShutdown) {
    UGuiForm::OnClose(isShutdown);
    eventSubscriber.UnSubscribeAll();
}

} // namespace Orbek
