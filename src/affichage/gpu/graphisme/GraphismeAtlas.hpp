#pragma once

#include <memory>
#include <string>

#include "affichage/gpu/graphisme/Graphisme.hpp"
#include "engine/display/Image.hpp"

namespace engine {
class TextureAtlas;
}

// The still picture of one state: the atlas's texture of exactly its name. Made on the object's
// atlas by initialiseToi; a texture missing from the atlas is told and shows nothing.
class GraphismeAtlas : public Graphisme {
public:
    explicit GraphismeAtlas(std::string image) : image_(std::move(image)) {}

    void initialiseToi(const engine::TextureAtlas& atlas);
    // Shown again after a deactivation, as if just made for a state of that duration and frame
    // rate (not-a-number: none), which a still picture does not heed.
    virtual void reactiveToi(double duree, double fps) {}
    engine::DisplayObject* objetAffiche() const override { return affiche_.get(); }
    void desactiveToi() override {}

    // The texture name (the prefix of the frames for an animated one).
    const std::string& image() const { return image_; }

protected:
    // Null when the atlas lacks what it needs.
    virtual std::unique_ptr<engine::Image> creeObjetAffiche(const engine::TextureAtlas& atlas);

private:
    std::string image_;
    std::unique_ptr<engine::Image> affiche_;
};
