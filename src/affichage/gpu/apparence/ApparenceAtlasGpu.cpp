#include "affichage/gpu/apparence/ApparenceAtlasGpu.hpp"

#include <stdexcept>

#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/graphisme/CorrespondanceEtatGraphisme.hpp"
#include "engine/TextureAtlas.hpp"
#include "objet/etat/Etats.hpp"
#include "outils/Chaine.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {

std::shared_ptr<const engine::TextureAtlas> atlasPour(std::string_view nom, std::string_view groupe) {
    if (Images* images = Images::instance()) {
        for (int n = 1; n <= 3; ++n) {
            const std::string nomDAtlas = n == 1 ? std::string(groupe) : std::string(groupe) + std::to_string(n);
            // An atlas that is not loaded (the level has fewer than three) is only one that does
            // not hold the object: the message below says what was looked for.
            std::shared_ptr<const engine::TextureAtlas> atlas;
            try {
                atlas = images->atlasDeNom(nomDAtlas);
            } catch (const RessourceAbsente&) {
                continue;
            }
            if (atlas && !atlas->names(nom).empty()) return atlas;
        }
    }
    throw std::invalid_argument(Chaine::formate("Impossible de trouver l'atlas {0} pour {1}", nom, groupe));
}

}  // namespace

ApparenceAtlasGpu::ApparenceAtlasGpu(std::string_view nom, std::string_view groupe)
    : atlas_(atlasPour(nom, groupe)), nom_(nom) {
    etatModifie(*Etats::defaut());
}

void ApparenceAtlasGpu::etatModifie(const EtatDObjet& etat) {
    std::unique_ptr<GraphismeAtlas> graphisme = CorrespondanceEtatGraphisme::pour(etat, nom_);
    graphisme->initialiseToi(*atlas_);
    metsAJourGraphisme(std::move(graphisme));
}
