#pragma once

#include "framework/FrameworkException.h"
#include "framework/TypeInfo.h"
#include "framework/pools/ReferencePool.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orbek {

template <class Owner>
class Fsm;

/// One state of a machine that belongs to an `Owner`.
template <class Owner>
class FsmState : public Reference {
public:
    virtual void OnInit(Fsm<Owner>&) {}
    virtual void OnEnter(Fsm<Owner>&) {}
    virtual void OnUpdate(Fsm<Owner>&, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(Fsm<Owner>&, bool /*isShutdown*/) {}
};

/// What the manager needs of a state machine, and the named numbers that its states hand to one another.
class FsmBase : public Reference {
public:
    bool IsDestroyed() const { return destroyed; }

    void SetData(std::string_view name, int value);
    /// Throws when nothing is stored under the name.
    int GetData(std::string_view name) const;
    bool HasData(std::string_view name) const { return data.contains(name); }
    void RemoveData(std::string_view name);
    /// Gets and removes.
    int TakeData(std::string_view name);

private:
    friend class FsmManager;

    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Stop() = 0;

    std::map<std::string, int, std::less<>> data;
    bool destroyed = false;
};

/// A state machine. A change of state runs the old state's `OnLeave` and the new one's `OnEnter` at once; the new
/// state's first update comes in the next tick.
template <class Owner>
class Fsm final : public FsmBase {
public:
    using State = FsmState<Owner>;

    Fsm(Owner& machineOwner, std::vector<std::unique_ptr<State>> machineStates)
        : owner(machineOwner), states(std::move(machineStates)) {
        for (const auto& state : states) {
            state->OnInit(*this);
        }
    }

    Owner& GetOwner() const { return owner; }

    /// Null before the start and after the machine was destroyed.
    State* CurrentState() const { return current; }

    template <class S>
    bool IsIn() const {
        return current && IsA<S>(*current);
    }

    /// By full class name; null when the machine has no such state.
    State* FindState(std::string_view fullName) const {
        for (const auto& state : states) {
            if (FullTypeName(typeid(*state)) == fullName) {
                return state.get();
            }
        }
        return nullptr;
    }

    template <class S>
    void Start() {
        if (current) {
            throw FrameworkException("The state machine is running already.");
        }
        ChangeState<S>();
    }

    template <class S>
    void ChangeState() {
        for (const auto& state : states) {
            if (IsA<S>(*state)) {
                return ChangeState(*state);
            }
        }
        throw FrameworkException("The state machine has no state '{0}'.", FullTypeName(typeid(S)));
    }

    /// Does nothing once the machine is destroyed, which a state may bring about in the middle of its own update.
    void ChangeState(State& next) {
        if (State* previous = std::exchange(current, nullptr)) {
            previous->OnLeave(*this, false);
        }
        if (!IsDestroyed()) {
            current = &next;
            next.OnEnter(*this);
        }
    }

private:
    /// By address: comparing two different `type_info`s compares their names, and units ask this every tick.
    template <class S>
    static bool IsA(const State& state) {
        return &typeid(state) == &typeid(S);
    }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (current) {
            current->OnUpdate(*this, elapseSeconds, realElapseSeconds);
        }
    }

    void Stop() override {
        if (State* last = std::exchange(current, nullptr)) {
            last->OnLeave(*this, true);
        }
    }

    Owner& owner;
    std::vector<std::unique_ptr<State>> states;
    State* current = nullptr;
};

} // namespace Orbek
