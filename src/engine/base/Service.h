#pragma once

#include <cassert>

namespace Orbek {

/// Base of a class with one instance at a time, reachable from anywhere while its owner keeps it.
/// Nothing is left behind when it goes, so one process can start the game many times.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        assert(current && "the service is not running");
        return *static_cast<T*>(current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    Service() {
        assert(!current && "the service is already running");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

} // namespace Orbek
