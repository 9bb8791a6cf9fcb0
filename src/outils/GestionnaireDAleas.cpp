#include "outils/GestionnaireDAleas.hpp"

#include <chrono>
#include <random>

namespace {

struct Generateur {
    std::uint32_t graine = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                                      std::chrono::system_clock::now().time_since_epoch().count());
    std::mt19937 moteur{graine};
};

Generateur& generateur() {
    static Generateur g;
    return g;
}

}  // namespace

void GestionnaireDAleas::definisGraine(std::uint32_t graine) {
    generateur().graine = graine;
    generateur().moteur.seed(graine);
}

std::uint32_t GestionnaireDAleas::graine() { return generateur().graine; }

int GestionnaireDAleas::entierAleatoire(int n) {
    // The fraction cut off, as the draw is defined (toward zero).
    return static_cast<int>(aleaUniforme() * n);
}

double GestionnaireDAleas::nombreAleatoire(double min, double max) { return min + aleaUniforme() * (max - min); }

double GestionnaireDAleas::aleaUniforme() {
    // 53 random bits from two 32-bit outputs: never 1, and the same draws for a seed on every
    // standard library (the library's distributions are not specified bit for bit).
    auto& moteur = generateur().moteur;
    const std::uint32_t haut = moteur() >> 5;
    const std::uint32_t bas = moteur() >> 6;
    return (haut * 67108864.0 + bas) / 9007199254740992.0;
}
