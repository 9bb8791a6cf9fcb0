/*
 * Joins folder and identifier with a slash and appends ".json", checking neither.
 */
#include "niveau/FournisseurDUrlDeNiveau.hpp"

#include "outils/Chaine.hpp"

std::string FournisseurDUrlDeNiveau::urlNiveauPourId(std::string_view id) const {
    return Chaine::formate("{0}/{1}.json", racine_, id);
}
