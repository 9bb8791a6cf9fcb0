#include "CompteurDAllocations.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

// GCC pairs the replaced operators below with its built-in ones and warns; they match.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<long long> allocations{0};
}  // namespace

long long nombreDAllocations() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t taille) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(taille ? taille : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t taille) { return operator new(taille); }
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(taille ? taille : 1);
}
void* operator new[](std::size_t taille, const std::nothrow_t& t) noexcept { return operator new(taille, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
