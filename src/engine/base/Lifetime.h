#pragma once

#include <memory>

namespace Orbek {

/// Tells whether some span of time still lasts: an object's existence, a node's activity, a form's opening. Whatever
/// runs later (a tween, a routine, a listener) takes one and is dropped once it is over. A default one is over already.
class Lifetime {
public:
    Lifetime() = default;

    /// For callbacks that capture nothing that can go away.
    static Lifetime Forever() {
        static const auto always = std::make_shared<bool>(true);
        return Lifetime(always);
    }

    bool Alive() const { return !token.expired(); }

private:
    friend class LifetimeSource;
    explicit Lifetime(const std::shared_ptr<bool>& source) : token(source) {}

    std::weak_ptr<bool> token;
};

/// Hands out lifetimes that last until the next `End` or until the source itself goes. Costs nothing until asked.
class LifetimeSource {
public:
    LifetimeSource() = default;
    LifetimeSource(const LifetimeSource&) = delete;
    LifetimeSource& operator=(const LifetimeSource&) = delete;

    Lifetime Get() const {
        if (!token)
            token = std::make_shared<bool>(true);
        return Lifetime(token);
    }

    void End() { token.reset(); }

private:
    mutable std::shared_ptr<bool> token;
};

/// A pointer that turns null when its object is destroyed. `T` offers `Lifetime WhileAlive() const`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : object(target), lifetime(target ? target->WhileAlive() : Lifetime()) {}
    Handle(T& target) : Handle(&target) {}
    /// Turns null at the end of a shorter span, such as one showing of a pooled object.
    Handle(T& target, Lifetime span) : object(&target), lifetime(std::move(span)) {}

    T* Get() const { return lifetime.Alive() ? object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return lifetime.Alive(); }

private:
    T* object = nullptr;
    Lifetime lifetime;
};

} // namespace Orbek
