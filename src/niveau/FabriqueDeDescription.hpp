#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Geometry.hpp"
#include "niveau/DescriptionCible.hpp"
#include "niveau/DescriptionElastique.hpp"
#include "niveau/DescriptionLancePierre.hpp"
#include "niveau/DescriptionNote.hpp"
#include "niveau/DescriptionObjet.hpp"
#include "niveau/DescriptionReglesDuJeu.hpp"
#include "niveau/DescriptionSurveillant.hpp"

// The readers of a level file's values. Each takes the parsed value, null when the key is absent.
// A missing key never fails, and neither does a value of the wrong kind, which reads by the rule
// of its key: where an object is expected it reads as an object without keys (each key its
// default), where a list is expected as the empty list, where a point is expected as a point of
// not-a-number coordinates. Only "morceaux" fails: a difficulty there whose songs are not a list
// throws ErreurDeFormatDeNiveau naming the key.
class FabriqueDeDescription {
public:
    using Json = nlohmann::json;
    template <class T>
    using Lecteur = T (*)(const Json*);

    static DescriptionObjet creeDescriptionObjet(const Json* valeur);
    // Defined for DescriptionObjet, DescriptionCible and DescriptionElastique.
    template <class T = DescriptionObjet>
    static std::vector<T> creeDescriptionObjets(const Json* valeur, Lecteur<T> lecteur = &creeDescriptionObjet);

    static std::vector<DescriptionCible> creeDescriptionCibles(const Json* valeur);
    static DescriptionCible creeDescriptionCible(const Json* valeur);
    static DescriptionNote creeDescriptionNote(const Json* valeur);
    static DescriptionLancePierre creeDescriptionLancePierre(const Json* valeur);
    static DescriptionElastique creeDescriptionElastique(const Json* valeur);
    static DescriptionSurveillant creeDescriptionSurveillant(const Json* valeur);
    static DescriptionReglesDuJeu creeDescriptionReglesDuJeu(const Json* valeur);

    // The value unchanged; absent gives null.
    static Json creeObjet(const Json* valeur);

    // Absent or null: the empty text; a text unchanged, a number in decimal, "true" or "false".
    static std::string lisChaine(const Json* valeur);
    // The value of a key that the object holds itself; null for anything else.
    static const Json* lisValeur(const Json& objet, std::string_view cle);
    // A JSON number, else 0, quoted numbers included.
    static double lisNombre(const Json* valeur);
    // The number cut toward zero.
    static int lisEntier(const Json* valeur);
    // Only JSON true.
    static bool lisBooleen(const Json* valeur);
    // Absent or null: (0, 0). A coordinate that is absent or not a number reads not-a-number, so
    // a point that is not an object reads (NaN, NaN).
    static engine::Point lisPoint(const Json* valeur);
    static std::vector<engine::Point> lisPoints(const Json* valeur);
};
