#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "affichage/gpu/apparence/ApparenceAvecImage.hpp"

namespace engine {
class TextureAtlas;
}

// A game object's pictures by state, all from one atlas of its group: the first of "<group>",
// "<group>2", "<group>3" that holds a texture beginning with the object's name. It shows its
// default picture from its creation, so a size written afterwards scales that picture.
class ApparenceAtlasGpu : public ApparenceAvecImage {
public:
    // Throws std::invalid_argument "Impossible de trouver l'atlas <name> pour <group>" when none
    // of the three atlases, loaded or not, holds the object's pictures.
    ApparenceAtlasGpu(std::string_view nom, std::string_view groupe);

    void etatModifie(const EtatDObjet& etat) override;

    const std::string& nom() const { return nom_; }
    const engine::TextureAtlas& atlas() const { return *atlas_; }

private:
    std::shared_ptr<const engine::TextureAtlas> atlas_;
    std::string nom_;
};
