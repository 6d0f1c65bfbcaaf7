#pragma once

#include "core/events/EventSubscriber.h"
#include "core/forms/UGuiForm.h"

namespace Orbek {

/// Base of every form of the game: a form whose event subscriptions end when it closes.
class UGuiFormEx : public UGuiForm {
protected:
    void OnClose(bool isShutdown) override;

    /// `Subscribe(&UIMainForm::OnCoinChange)`: the method's parameter says which event it handles.
    template <class Form, EventClass Args>
    void Subscribe(void (Form::*method)(const Args&)) {
        eventSubscriber.Subscribe(static_cast<Form*>(this), method);
    }
    /// `Subscribe<PlayerCoinChangeEventArgs>(&UIShopForm::Refresh)`, for a method that has no use for the payload.
    template <EventClass Args, class Form>
    void Subscribe(void (Form::*method)()) {
        eventSubscriber.Subscribe<Args>(static_cast<Form*>(this), method);
    }
    void Subscribe(const EventHandler& handler) { eventSubscriber.Subscribe(handler); }
    void UnSubscribe(const EventHandler& handler) { eventSubscriber.UnSubscribe(handler); }

private:
    EventSubscriber eventSubscriber;
};

} // namespace Orbek
