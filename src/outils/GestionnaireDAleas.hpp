#pragma once

#include <cstdint>
#include <memory>

// The one source of random draws. A subclass replaces the instance to make draws predictable,
// either by drawing its own uniform value or by supplying both operations.
class GestionnaireDAleas {
public:
    virtual ~GestionnaireDAleas() = default;

    // Created at first use; always exists.
    static GestionnaireDAleas& instance();
    // Puts another source in place; null puts back the seeded one.
    static void definisInstance(std::unique_ptr<GestionnaireDAleas> gestionnaire);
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
