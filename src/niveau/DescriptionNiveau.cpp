/*
 * Turns level JSON into the fields of a level description and lays further texts over it. A text
 * goes through analyse, and the resulting document through lis, which checks its shape and hands
 * each top-level value to the matching FabriqueDeDescription reader. An overlay is first read into
 * a separate description, then moved across field by field. The known fields are spelled out in
 * lis, recoisLesChampsDe and possedeLeChamp, so a new key has to be added to all three.
 */
#include "niveau/DescriptionNiveau.hpp"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonDepth.hpp"
#include "niveau/ErreurDeFormatDeNiveau.hpp"
#include "niveau/FabriqueDeDescription.hpp"

namespace {

using Json = nlohmann::json;
using F = FabriqueDeDescription;

// Level files nest a few levels deep; the readers and the text form recurse, so a document nested
// without end is refused before they see it.
constexpr std::size_t PROFONDEUR_MAX = 64;

void exigeObjet(const Json& document) {
    if (!document.is_object()) throw ErreurDeFormatDeNiveau("", "le texte n'est pas un objet JSON");
    if (engine::nestsDeeperThan(document, PROFONDEUR_MAX))
        throw ErreurDeFormatDeNiveau("", "plus de " + std::to_string(PROFONDEUR_MAX) + " niveaux d'imbrication");
}

Json analyse(std::string_view texte) {
    try {
        return Json::parse(texte.begin(), texte.end());
    } catch (const Json::parse_error& erreur) {
        // nlohmann's message gives the line and column where the parse stopped.
        throw ErreurDeFormatDeNiveau("", std::string("JSON invalide : ") + erreur.what());
    } catch (const Json::exception& erreur) {
        // A number too large for a double comes out as another kind of error.
        throw ErreurDeFormatDeNiveau("", std::string("JSON invalide : ") + erreur.what());
    }
}

// Runs the reader of the value under cle and puts that key in front of a format error: one raised
// at "morceaux.facile" leaves here as "reglesDuJeu.morceaux.facile".
template <class Lecture>
auto sous(const std::string& cle, Lecture&& lecture) -> decltype(lecture()) {
    try {
        return lecture();
    } catch (const ErreurDeFormatDeNiveau& erreur) {
        throw erreur.sous(cle);
    } catch (const Json::exception& erreur) {
        // A reader meeting a value it did not expect must not take the game down.
        throw ErreurDeFormatDeNiveau(cle, erreur.what());
    }
}

}  // namespace

DescriptionNiveau::DescriptionNiveau(std::string_view texte) { lis(analyse(texte)); }

DescriptionNiveau DescriptionNiveau::depuisDocument(const Json& document) {
    DescriptionNiveau description;
    description.lis(document);
    return description;
}

DescriptionNiveau& DescriptionNiveau::avec(std::string_view texte) { return avecDocument(analyse(texte)); }

DescriptionNiveau& DescriptionNiveau::avecDocument(const Json& document) {
    DescriptionNiveau lue;
    // If this throws, nothing has been moved yet, which is what keeps the current fields as they
    // were.
    lue.lis(document);
    recoisLesChampsDe(std::move(lue));
    return *this;
}

DescriptionNiveau DescriptionNiveau::partielle(std::string_view texte) {
    return partielleDepuisDocument(analyse(texte));
}

DescriptionNiveau DescriptionNiveau::partielleDepuisDocument(const Json& json) {
    exigeObjet(json);
    DescriptionNiveau description;
    // Both fields are set even when the document lacks their keys: lisValeur then gives null,
    // which reads as an empty id and as default rules. possedeLeChamp therefore answers true for
    // both on a partial description.
    description.id = F::lisChaine(F::lisValeur(json, "id"));
    description.reglesDuJeu =
        sous("reglesDuJeu", [&] { return F::creeDescriptionReglesDuJeu(F::lisValeur(json, "reglesDuJeu")); });
    return description;
}

void DescriptionNiveau::lis(const Json& json) {
    exigeObjet(json);
    // Visits only the keys present, so an absent key leaves its field unset. A key holding null is
    // present: "id": null gives an empty text that counts as given.
    for (const auto& element : json.items()) {
        // Named copies, not structured bindings: clang 14 cannot capture those in a lambda.
        const std::string& cle = element.key();
        const Json* v = &element.value();
        sous(cle, [&] {
            if (cle == "id") {
                id = F::lisChaine(v);
            } else if (cle == "reglesDuJeu") {
                reglesDuJeu = F::creeDescriptionReglesDuJeu(v);
            } else if (cle == "style") {
                // Kept as it is, whatever its kind: the display reads colours by key from it, and
                // a style that is not an object simply gives none.
                style = std::make_shared<const Json>(F::creeObjet(v));
            } else if (cle == "objectif") {
                objectif = F::lisChaine(v);
            } else if (cle == "decor") {
                decor = F::lisChaine(v);
            } else if (cle == "musique") {
                musique = F::lisChaine(v);
            } else if (cle == "figurants") {
                figurants = F::creeDescriptionObjets(v);
            } else if (cle == "cibles") {
                cibles = F::creeDescriptionCibles(v);
            } else if (cle == "projectile") {
                projectile = F::creeDescriptionObjet(v);
            } else if (cle == "lancePierre") {
                lancePierre = F::creeDescriptionLancePierre(v);
            } else if (cle == "surveillant") {
                surveillant = F::creeDescriptionSurveillant(v);
            } else {
                // A number is kept as its text, 12 as "12", and null as the empty text.
                autresChamps[cle] = F::lisChaine(v);
            }
        });
    }
}

void DescriptionNiveau::recoisLesChampsDe(DescriptionNiveau&& lue) {
    auto remplace = [](auto& champ, auto& nouveau) {
        // An optional or a shared pointer tests true once set, even around an empty value, so
        // "cibles": [] in the later text removes the earlier targets instead of leaving them.
        if (nouveau) champ = std::move(nouveau);
    };
    remplace(id, lue.id);
    remplace(reglesDuJeu, lue.reglesDuJeu);
    remplace(style, lue.style);
    remplace(objectif, lue.objectif);
    remplace(decor, lue.decor);
    remplace(musique, lue.musique);
    remplace(figurants, lue.figurants);
    remplace(cibles, lue.cibles);
    remplace(projectile, lue.projectile);
    remplace(lancePierre, lue.lancePierre);
    remplace(surveillant, lue.surveillant);
    // Merged entry by entry: a key that only the earlier text held stays.
    for (auto& [cle, valeur] : lue.autresChamps) autresChamps[cle] = std::move(valeur);
}

bool DescriptionNiveau::possedeLeChamp(std::string_view nom) const {
    if (nom == "id") return id.has_value();
    if (nom == "reglesDuJeu") return reglesDuJeu.has_value();
    // A style given as null still counts, since lis then stores a pointer to a JSON null, not a
    // null pointer.
    if (nom == "style") return style != nullptr;
    if (nom == "objectif") return objectif.has_value();
    if (nom == "decor") return decor.has_value();
    if (nom == "musique") return musique.has_value();
    if (nom == "figurants") return figurants.has_value();
    if (nom == "cibles") return cibles.has_value();
    if (nom == "projectile") return projectile.has_value();
    if (nom == "lancePierre") return lancePierre.has_value();
    if (nom == "surveillant") return surveillant.has_value();
    // The map's std::less<> allows this search by string_view without building a string.
    return autresChamps.find(nom) != autresChamps.end();
}

std::optional<std::string> DescriptionNiveau::texteDuStyle(std::string_view cle) const {
    if (!style) return std::nullopt;
    // Gives null too when the style is not an object. A value such as 12 is then refused below,
    // not turned into "12" as lisChaine would do.
    const Json* valeur = F::lisValeur(*style, cle);
    if (!valeur || !valeur->is_string()) return std::nullopt;
    return valeur->get<std::string>();
}
