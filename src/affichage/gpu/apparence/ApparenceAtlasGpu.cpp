#include "affichage/gpu/apparence/ApparenceAtlasGpu.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "affichage/EtatAffichable.hpp"
#include "affichage/gpu/apparence/ConteneurDImagesGpu.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/graphisme/CorrespondanceEtatGraphisme.hpp"
#include "affichage/gpu/graphisme/GraphismeAtlasAnime.hpp"
#include "configuration/Configuration.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "outils/Chaine.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {

// What an object shows before it enters a state: the state "défaut" it is built with, whose
// picture runs at the default rate.
class EtatInitial : public EtatAffichable {
public:
    EtatInitial() : EtatAffichable(DEFAUT) {}
    double duree() const override { return std::numeric_limits<double>::quiet_NaN(); }
    double fps() const override { return Configuration::instance().fpsParDefaut; }
};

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

// Pictures kept by an object: its states show fewer.
constexpr std::size_t kMontresMax = 40;

}  // namespace

ApparenceAtlasGpu::ApparenceAtlasGpu(std::string_view nom, std::string_view groupe)
    : ApparenceAvecImage(std::make_unique<ConteneurDImagesGpu>()), atlas_(atlasPour(nom, groupe)), nom_(nom) {
    montres_.reserve(kMontresMax);
    images_.reserve(kMontresMax);
    static_cast<ConteneurDImagesGpu&>(conteneur()).definisImages(&images_);
    // Made once ahead, here: the pictures of every state that the atlas holds pictures for.
    for (const CorrespondanceEtatGraphisme::Correspondance& c : CorrespondanceEtatGraphisme::toutes()) {
        if (montres_.size() >= kMontresMax) break;
        constexpr double aucune = std::numeric_limits<double>::quiet_NaN();
        std::unique_ptr<GraphismeAtlas> graphisme = CorrespondanceEtatGraphisme::pour(c, nom_, aucune, aucune);
        const auto* anime = dynamic_cast<const GraphismeAtlasAnime*>(graphisme.get());
        // Only what the atlas holds: a picture missing is told when its state comes, if it does.
        if (anime ? anime->nomsDesImages(*atlas_).empty() : !atlas_->has(graphisme->image())) continue;
        graphisme->initialiseToi(*atlas_);
        graphisme->desactiveToi();
        if (auto* image = dynamic_cast<const engine::Image*>(graphisme->objetAffiche())) images_.push_back(image);
        montres_.push_back({c.mot, c.genre, std::move(graphisme), 0});
    }
    etatModifie(EtatInitial());
}

// The kept pictures go before the base lets go of the one shown, and the container lets go of them.
ApparenceAtlasGpu::~ApparenceAtlasGpu() {
    static_cast<ConteneurDImagesGpu&>(conteneur()).definisImages(nullptr);
    metsAJourGraphisme(nullptr);
}

void ApparenceAtlasGpu::definisDirection(const Direction& direction) {
    ApparenceAvecImage::definisDirection(direction);
    static_cast<ConteneurDImagesGpu&>(conteneur()).definisRetournable();
}

void ApparenceAtlasGpu::etatModifie(const EtatAffichable& etat) {
    using Genre = CorrespondanceEtatGraphisme::Genre;
    const CorrespondanceEtatGraphisme::Correspondance c = CorrespondanceEtatGraphisme::correspondancePour(etat.nom());
    constexpr double aucune = std::numeric_limits<double>::quiet_NaN();
    for (Montre& montre : montres_) {
        if (montre.mot != c.mot || montre.genre != c.genre) continue;
        montre.vu = ++vus_;
        ApparenceAvecImage::montre(*montre.graphisme);
        // Read now, as a new picture reads them: a state may last a drawn time.
        montre.graphisme->reactiveToi(c.genre == Genre::UneFois ? etat.duree() : aucune,
                                      c.genre == Genre::CadenceDeLEtat ? etat.fps() : aucune);
        return;
    }
    std::unique_ptr<GraphismeAtlas> nouveau = CorrespondanceEtatGraphisme::pour(etat, nom_);
    nouveau->initialiseToi(*atlas_);
    // Full: the picture seen the longest time ago makes room, unless it is the one on show.
    if (montres_.size() >= kMontresMax) {
        auto ancien = montres_.end();
        for (auto it = montres_.begin(); it != montres_.end(); ++it)
            if (it->graphisme.get() != &graphisme() && (ancien == montres_.end() || it->vu < ancien->vu)) ancien = it;
        if (ancien != montres_.end()) {
            std::erase(images_, dynamic_cast<const engine::Image*>(ancien->graphisme->objetAffiche()));
            montres_.erase(ancien);
        }
    }
    GraphismeAtlas& montre = *nouveau;
    if (auto* image = dynamic_cast<const engine::Image*>(nouveau->objetAffiche())) images_.push_back(image);
    montres_.push_back({c.mot, c.genre, std::move(nouveau), ++vus_});
    ApparenceAvecImage::montre(montre);
}
