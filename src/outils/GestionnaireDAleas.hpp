#pragma once

#include <cstdint>
#include <memory>

#include "outils/Service.hpp"

// The one source of random draws. A subclass replaces the instance to make draws predictable,
// either by drawing its own uniform value or by supplying both operations.
// A service created at first use; definisInstance(null) puts back the seeded one.
class GestionnaireDAleas : public Service<GestionnaireDAleas, Presence::Toujours> {
public:
    virtual ~GestionnaireDAleas() = default;

    // Restarts the shared draws from this seed (tests, --seed); until then the seed comes from the clock.
    static void definisGraine(std::uint32_t graine);
    static std::uint32_t graine();

    // A whole number in [0, n - 1] for n >= 1; 0 for n = 0.
    virtual int entierAleatoire(int n);
    // A real in [min, max), max never reached.
    virtual double nombreAleatoire(double min, double max);

protected:
    // Uniform in [0, 1).
    virtual double aleaUniforme();
};
