#pragma once

#include <string>
#include <string_view>
#include <utility>

// Where the level files of the screen ratio lie, such as "assetsLocaux/multiratio/niveau1_77".
class FournisseurDUrlDeNiveau {
public:
    explicit FournisseurDUrlDeNiveau(std::string racine = "") : racine_(std::move(racine)) {}

    const std::string& racine() const { return racine_; }
    // "{0}/{1}.json" from the folder and the identifier; the common file is "commun".
    std::string urlNiveauPourId(std::string_view id) const;

private:
    std::string racine_;
};
