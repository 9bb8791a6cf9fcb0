#pragma once

#include <array>
#include <vector>

#include "engine/display/Container.hpp"

namespace engine {
class Image;
}

// The container of an atlas appearance. On SDL's software renderer, where a mirrored or stretched
// picture is drawn from a frame made for it, the first time the container is drawn in a facing
// it has the frames of all the object's pictures made at once: the states that come later show
// without making any. Those of an object that may turn are made for both facings.
class ConteneurDImagesGpu : public engine::Container {
public:
    // The pictures to make ready, kept by the appearance: they must outlive this container.
    void definisImages(const std::vector<const engine::Image*>* images) { images_ = images; }
    // An object given a facing may turn round: its pictures are made ready for the other one too.
    void definisRetournable() { retournable_ = true; }

    void render(engine::Renderer& renderer, const engine::Matrix& parentToWindow, double parentAlpha) const override;

private:
    const std::vector<const engine::Image*>* images_ = nullptr;
    bool retournable_ = false;
    // The facing and scale the frames were made for, and the renderer's generation.
    mutable std::array<double, 6> prepare_{};
};
