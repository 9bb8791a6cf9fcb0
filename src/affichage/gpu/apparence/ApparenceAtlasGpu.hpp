#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "affichage/gpu/apparence/ApparenceAvecImage.hpp"
#include "affichage/gpu/graphisme/CorrespondanceEtatGraphisme.hpp"
#include "affichage/gpu/graphisme/GraphismeAtlas.hpp"

namespace engine {
class Image;
class TextureAtlas;
}  // namespace engine

// A game object's pictures by state, all from one atlas of its group: the first of "<group>",
// "<group>2", "<group>3" that holds a texture beginning with the object's name. It shows its
// default picture from its creation, so a size written afterwards scales that picture.
//
// The pictures it has shown (still images and clips on the atlas's textures, no textures of
// their own) it keeps, a few dozen at most, and shows again, from their first frame, when a state
// that shows the same comes back: a change of state then makes nothing.
class ApparenceAtlasGpu : public ApparenceAvecImage {
public:
    // Throws std::invalid_argument "Impossible de trouver l'atlas <name> pour <group>" when none
    // of the three atlases, loaded or not, holds the object's pictures.
    ApparenceAtlasGpu(std::string_view nom, std::string_view groupe);
    ~ApparenceAtlasGpu() override;

    void etatModifie(const EtatAffichable& etat) override;
    // Also has the container make its pictures ready for both facings.
    void definisDirection(const Direction& direction) override;

    const std::string& nom() const { return nom_; }
    const engine::TextureAtlas& atlas() const { return *atlas_; }

private:
    // A picture as its state chose it: the word and kind of the state's label.
    struct Montre {
        std::string_view mot;
        CorrespondanceEtatGraphisme::Genre genre;
        std::unique_ptr<GraphismeAtlas> graphisme;
        std::uint64_t vu;
    };

    std::shared_ptr<const engine::TextureAtlas> atlas_;
    std::string nom_;
    std::vector<Montre> montres_;
    // Their display objects, for the container to make their frames ready.
    std::vector<const engine::Image*> images_;
    std::uint64_t vus_ = 0;
};
