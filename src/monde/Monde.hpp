#pragma once

#include <memory>
#include <vector>

#include "outils/Activable.hpp"

class DescriptionNiveau;
class LancePierre;
class Surveillant;
class Touchable;

// The elements of the level being played, built from its description when the level is launched.
// Build order, which is also the order of activation and so of drawing: the decor, the extras,
// the watcher, the targets in file order, the slingshot (with its elastics and sight above it).
// The targets are also listed, in file order, for the landing projectiles to be tested against.
class Monde {
public:
    // A new world becomes the current one at once, then builds itself. When a part of it cannot be
    // built (a missing atlas, a slingshot whose projectile point is not above the bottom edge of
    // the game), the error passes on and the world holds what was built before.
    static void initialise(const DescriptionNiveau& description);
    // The world of the current or last level; null before the first launch.
    static Monde* courant();
    // Drops the current world (end of run, tests).
    static void stoppe();

    Monde() = default;
    ~Monde();
    Monde(const Monde&) = delete;
    Monde& operator=(const Monde&) = delete;

    // Every element, in build order.
    void activeToi();
    void desactiveToi();

    // Null when the level has none.
    LancePierre* lancePierre() const { return lancePierre_; }
    // Null when the level has none.
    Surveillant* surveillant() const { return surveillant_; }
    // The targets, the list itself: its users may reorder it (the memory level's shuffle).
    std::vector<Touchable*>& touchables() { return touchables_; }

private:
    void initialiseToi(const DescriptionNiveau& description);

    std::vector<std::unique_ptr<Activable>> activables_;
    std::vector<Touchable*> touchables_;
    LancePierre* lancePierre_ = nullptr;
    Surveillant* surveillant_ = nullptr;
};
