#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "affichage/gpu/graphisme/GraphismeAtlas.hpp"

class EtatAffichable;

// Chooses the picture of a state: the textures named "<object's name>_<state word>", still,
// played once over the state's duration, looping at the state's frame rate or at the default
// rate, by a fixed table keyed by the state's label. Any state outside the table shows the
// object's "defaut" pictures at the state's frame rate. This naming is the contract between the
// game and its atlases.
class CorrespondanceEtatGraphisme {
public:
    enum class Genre { Fixe, UneFois, CadenceDeLEtat, CadenceParDefaut };

    // A new graphic, not yet made on an atlas; the state's duree and fps are read now.
    static std::unique_ptr<GraphismeAtlas> pour(const EtatAffichable& etat, std::string_view nom);

    // The word and kind of a state's label.
    struct Correspondance {
        std::string_view mot;
        Genre genre;
    };
    static Correspondance correspondancePour(std::string_view libelle);
    // Every word and kind that some state shows, each once.
    static std::vector<Correspondance> toutes();
    // The graphic of a word and kind for an object, with a state's duration and frame rate
    // (not-a-number: none).
    static std::unique_ptr<GraphismeAtlas> pour(const Correspondance& c, std::string_view nom, double duree,
                                                double fps);
};
