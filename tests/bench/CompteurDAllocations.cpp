#include "CompteurDAllocations.hpp"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

// Under a sanitizer the allocator is the sanitizer's own and cannot be replaced: only operator new
// is counted there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define COMPTE_SEULEMENT_NEW 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define COMPTE_SEULEMENT_NEW 1
#endif
#endif

namespace {

std::atomic<long long> allocations{0};

// The call stacks of the allocations made while the trace is on, counted by stack, in a table
// of fixed size: the trace itself allocates nothing.
constexpr std::size_t kProfondeur = 20;
constexpr std::size_t kPiles = 2048;
struct Pile {
    void* adresses[kProfondeur];
    int profondeur;
    long long fois;
};
Pile piles[kPiles];
std::atomic<bool> traceEnCours{false};
std::atomic_flag verrou = ATOMIC_FLAG_INIT;
thread_local bool dansLaTrace = false;

void notePile() {
    dansLaTrace = true;
    void* adresses[kProfondeur];
    const int profondeur = backtrace(adresses, int(kProfondeur));
    std::size_t h = 0;
    for (int i = 0; i < profondeur; ++i) h = h * 31 + reinterpret_cast<std::size_t>(adresses[i]);
    while (verrou.test_and_set(std::memory_order_acquire)) {
    }
    for (std::size_t k = 0; k < kPiles; ++k) {
        Pile& p = piles[(h + k) % kPiles];
        if (p.profondeur == 0) {
            for (int i = 0; i < profondeur; ++i) p.adresses[i] = adresses[i];
            p.profondeur = profondeur;
            p.fois = 1;
            break;
        }
        bool meme = p.profondeur == profondeur;
        for (int i = 0; meme && i < profondeur; ++i) meme = p.adresses[i] == adresses[i];
        if (meme) {
            ++p.fois;
            break;
        }
    }
    verrou.clear(std::memory_order_release);
    dansLaTrace = false;
}

void compte() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (traceEnCours.load(std::memory_order_relaxed) && !dansLaTrace) notePile();
}

}  // namespace

long long nombreDAllocations() { return allocations.load(std::memory_order_relaxed); }

void traceLesAllocations() {
    // The unwinder loads what it needs at its first use: done here, before the trace is on.
    void* adresses[4];
    backtrace(adresses, 4);
    traceEnCours = true;
}

void imprimeLesAllocationsTracees(int nombre) {
    traceEnCours = false;
    for (int n = 0; n < nombre; ++n) {
        Pile* plusFrequente = nullptr;
        for (Pile& p : piles)
            if (p.fois > 0 && (!plusFrequente || p.fois > plusFrequente->fois)) plusFrequente = &p;
        if (!plusFrequente) break;
        char ligne[64];
        const int longueur = std::snprintf(ligne, sizeof ligne, "---- %lld allocations from:\n", plusFrequente->fois);
        if (longueur > 0) (void)!::write(2, ligne, std::size_t(longueur));
        backtrace_symbols_fd(plusFrequente->adresses, plusFrequente->profondeur, 2);
        plusFrequente->fois = -plusFrequente->fois;
    }
    for (Pile& p : piles) p = Pile{};
}

#ifndef COMPTE_SEULEMENT_NEW

bool compteToutLeProcessus() { return true; }

// The C allocator of the whole process: the program's own definitions come first in the dynamic
// link, so SDL, its libraries and the C and C++ runtimes (operator new included) all allocate
// through these, which count and hand over to glibc's own allocator.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void* __libc_valloc(std::size_t);
void* __libc_pvalloc(std::size_t);
void __libc_free(void*);

void* malloc(std::size_t taille) {
    compte();
    return __libc_malloc(taille);
}
void* calloc(std::size_t nombre, std::size_t taille) {
    compte();
    return __libc_calloc(nombre, taille);
}
// A realloc that only frees is not an allocation.
void* realloc(void* p, std::size_t taille) {
    if (taille != 0 || !p) compte();
    return __libc_realloc(p, taille);
}
void* reallocarray(void* p, std::size_t nombre, std::size_t taille) {
    std::size_t total = 0;
    if (__builtin_mul_overflow(nombre, taille, &total)) return nullptr;
    return realloc(p, total);
}
void* memalign(std::size_t alignement, std::size_t taille) {
    compte();
    return __libc_memalign(alignement, taille);
}
void* aligned_alloc(std::size_t alignement, std::size_t taille) { return memalign(alignement, taille); }
int posix_memalign(void** resultat, std::size_t alignement, std::size_t taille) {
    if (alignement < sizeof(void*) || (alignement & (alignement - 1)) != 0) return 22;  // EINVAL
    void* p = memalign(alignement, taille);
    if (!p) return 12;  // ENOMEM
    *resultat = p;
    return 0;
}
void* valloc(std::size_t taille) {
    compte();
    return __libc_valloc(taille);
}
void* pvalloc(std::size_t taille) {
    compte();
    return __libc_pvalloc(taille);
}
void free(void* p) { __libc_free(p); }
}

#else

bool compteToutLeProcessus() { return false; }

// GCC pairs the replaced operators below with its built-in ones and warns; they match.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t taille) {
    compte();
    if (void* p = std::malloc(taille ? taille : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t taille) { return operator new(taille); }
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept {
    compte();
    return std::malloc(taille ? taille : 1);
}
void* operator new[](std::size_t taille, const std::nothrow_t& t) noexcept { return operator new(taille, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#endif
