// Level files: the text read alone, over the common file and as a partial description, then the
// checks the loader makes on it.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Log.hpp"
#include "niveau/ControleDeDescription.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "niveau/ErreurDeFormatDeNiveau.hpp"

namespace {

// The common file's shape as the package ships it: a slingshot and a style.
constexpr std::string_view COMMUN = R"({"id": "commun",
  "style": {"libelles.texte.couleur": "FFFFFF", "modificationsScore.texte.couleur": "FFFFFF",
            "annonces.texte.couleur": "FFFFFF"},
  "lancePierre": {"nom": "lancePierre", "groupe": "commun", "x": 60, "y": 880, "largeur": 600, "hauteur": 400,
    "positionProjectile": {"x": 345, "y": 158}, "viseur": {"nom": "viseur", "groupe": "commun"},
    "elastiques": [{"x": 102, "y": 166, "largeur": 6, "hauteur": 1, "couleur": "7E5835",
      "decalageCentreProjectile": {"x": -33, "y": 0}, "positionDetendu": {"x": 345, "y": 118}}]}})";

void require(bool condition) {
    if (!condition) __builtin_trap();
}

void litTout(const DescriptionNiveau& description) {
    (void)ControleDeDescription::coordonneesNonNumeriques(description);
    for (const char* cle : {"libelles.texte.couleur", "annonces.texte.couleur"}) (void)description.texteDuStyle(cle);
    // A present object always has its hit-box record; only a null one has none.
    if (description.projectile) require(description.projectile->hitBox || !description.projectile->nom);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setHandler([](const engine::log::Entry&) {});
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    // Only the reader's own error may come out: anything else would take the game down.
    try {
        DescriptionNiveau seul(texte);
        litTout(seul);
        // The text read over itself changes nothing a reader sees.
        DescriptionNiveau deuxFois(texte);
        deuxFois.avec(texte);
        require(deuxFois.id == seul.id);
        require(deuxFois.cibles.has_value() == seul.cibles.has_value());
    } catch (const ErreurDeFormatDeNiveau&) {
    }
    try {
        DescriptionNiveau complete(COMMUN);
        const auto avant = complete.lancePierre.has_value();
        try {
            complete.avec(texte);
        } catch (const ErreurDeFormatDeNiveau&) {
            // A failed read over leaves the description as it was.
            require(complete.id == "commun" && complete.lancePierre.has_value() == avant);
        }
        litTout(complete);
    } catch (const ErreurDeFormatDeNiveau&) {
        __builtin_trap();  // the common file itself always reads
    }
    try {
        const DescriptionNiveau partielle = DescriptionNiveau::partielle(texte);
        require(!partielle.cibles && !partielle.lancePierre && !partielle.style);
    } catch (const ErreurDeFormatDeNiveau&) {
    }
    // The loader's road: the file cache parses, then reads the document.
    const nlohmann::json document = nlohmann::json::parse(texte.begin(), texte.end(), nullptr, false);
    if (!document.is_discarded()) {
        try {
            DescriptionNiveau::depuisDocument(document);
            DescriptionNiveau::partielleDepuisDocument(document);
        } catch (const ErreurDeFormatDeNiveau&) {
        }
    }
    return 0;
}
