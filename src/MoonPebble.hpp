#pragma once

#include <memory>
#include <optional>

#include "engine/Signal.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/Geometry.hpp"

namespace engine {
class Display;
class Runtime;
}  // namespace engine

// The entry point on the runtime's own display list: picks the screen ratio, computes the
// viewport, shows the start image while the level files and menu images load, then creates the
// GPU display whose root is the game (Jeu).
class MoonPebble : public engine::Container {
public:
    explicit MoonPebble(engine::Runtime& runtime);
    ~MoonPebble() override;

    // The largest rectangle of the game's proportions that fits the screen, centred, its size and
    // offset cut to whole pixels.
    static engine::Rect calculeViewport(unsigned largeurEcran, unsigned hauteurEcran, double largeurDuJeu,
                                        double hauteurDuJeu);

    const engine::Rect& viewport() const { return viewport_; }
    // Null until the menu images are in.
    engine::Display* affichageGpu() const { return affichageGpu_.get(); }
    // Set when start-up cannot go on; the run then ends with this exit code.
    std::optional<int> codeDErreur() const { return codeDErreur_; }

private:
    void surAjoutALaScene();
    void surImageDeDemarrageChargee();
    void montreLImageDeDemarrage();
    void surNiveauxCharges();
    void surImagesDesMenusChargees();
    void surContexteCree();
    void arreteLeDemarrage();

    engine::Runtime& runtime_;
    engine::Rect viewport_;
    std::unique_ptr<engine::Display> affichageGpu_;
    engine::Container* imageDeDemarrage_ = nullptr;
    bool contexteDejaCree_ = false;
    std::optional<int> codeDErreur_;
    engine::ScopedConnection ajout_;
    engine::ScopedConnection contexte_;
};
