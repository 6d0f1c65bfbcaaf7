#pragma once

#include <cstddef>

namespace Orbek {

/// Keeps the memory of short-lived objects for the next one of that size, so that steady play does not allocate.
class ReferencePool {
public:
    static void* Acquire(std::size_t size);
    static void Release(void* memory, std::size_t size) noexcept;

    /// Hands the unused memory back to the system.
    static void ClearAll();
};

/// Base of pooled objects. Make and own them as any other (`std::make_unique`): their memory comes from the pool, and
/// the constructor and destructor see to it that nothing of an earlier use shows through.
class Reference {
public:
    virtual ~Reference() = default;

    static void* operator new(std::size_t size) { return ReferencePool::Acquire(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { ReferencePool::Release(memory, size); }
};

} // namespace Orbek
