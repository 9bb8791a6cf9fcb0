#include "niveau/FabriqueDeDescription.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "niveau/ErreurDeFormatDeNiveau.hpp"
#include "outils/Chaine.hpp"

namespace {

using Json = nlohmann::json;
using F = FabriqueDeDescription;

constexpr double PAS_UN_NOMBRE = std::numeric_limits<double>::quiet_NaN();

bool absent(const Json* valeur) { return !valeur || valeur->is_null() || valeur->is_discarded(); }

// Runs a reader under a key, so a format error from below names the whole path.
template <class Lecture>
auto sous(std::string_view cle, Lecture&& lecture) -> decltype(lecture()) {
    try {
        return lecture();
    } catch (const ErreurDeFormatDeNiveau& erreur) {
        throw erreur.sous(cle);
    }
}

std::string genre(const Json& valeur) {
    switch (valeur.type()) {
        case Json::value_t::object: return "un objet";
        case Json::value_t::array: return "une liste";
        case Json::value_t::string: return "un texte";
        case Json::value_t::boolean: return "un booléen";
        case Json::value_t::null: return "null";
        default: return "un nombre";
    }
}

void exigeListe(const Json& valeur) {
    if (!valeur.is_array()) throw ErreurDeFormatDeNiveau("", "une liste est attendue, pas " + genre(valeur));
}

// A value as a text without the text rule: null gives nothing.
std::optional<std::string> texte(const Json* valeur) {
    if (absent(valeur)) return std::nullopt;
    switch (valeur->type()) {
        case Json::value_t::string: return valeur->get_ref<const std::string&>();
        case Json::value_t::boolean: return valeur->get<bool>() ? "true" : "false";
        case Json::value_t::number_integer: return std::to_string(valeur->get<std::int64_t>());
        case Json::value_t::number_unsigned: return std::to_string(valeur->get<std::uint64_t>());
        case Json::value_t::number_float: return Chaine::depuisNombre(valeur->get<double>());
        // Lists and objects read as their compact JSON; no level file has one where a text goes.
        default: return valeur->dump();
    }
}

const Json* cle(const Json& objet, std::string_view nom) { return F::lisValeur(objet, nom); }

// Decimal texts only, blanks around allowed; the empty text is not a number.
double nombreDepuisTexte(std::string_view texte) {
    constexpr std::string_view blancs = " \t\n\r\f\v";
    const auto debut = texte.find_first_not_of(blancs);
    if (debut == std::string_view::npos) return PAS_UN_NOMBRE;
    texte = texte.substr(debut, texte.find_last_not_of(blancs) - debut + 1);
    if (texte.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return PAS_UN_NOMBRE;
    if (texte.front() == '+') texte.remove_prefix(1);
    double nombre = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), nombre);
    if (erreur != std::errc() || fin != texte.data() + texte.size()) return PAS_UN_NOMBRE;
    return nombre;
}

// A point's coordinate converted as a number.
double coordonnee(const Json* valeur) {
    if (!valeur) return PAS_UN_NOMBRE;
    switch (valeur->type()) {
        case Json::value_t::null: return 0;
        case Json::value_t::boolean: return valeur->get<bool>() ? 1 : 0;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return valeur->get<double>();
        case Json::value_t::string: return nombreDepuisTexte(valeur->get_ref<const std::string&>());
        default: return PAS_UN_NOMBRE;
    }
}

// The base keys of a given object, into any kind's record.
void litBase(const Json& objet, DescriptionObjet& description) {
    description.nom = F::lisChaine(cle(objet, "nom"));
    description.groupe = F::lisChaine(cle(objet, "groupe"));
    description.x = F::lisNombre(cle(objet, "x"));
    description.y = F::lisNombre(cle(objet, "y"));
    description.largeur = F::lisNombre(cle(objet, "largeur"));
    description.hauteur = F::lisNombre(cle(objet, "hauteur"));
    description.hitBox = std::make_unique<DescriptionObjet>(F::creeDescriptionObjet(cle(objet, "hitBox")));
}

// The object to read a kind from, or null when it is absent and keeps its defaults. A present
// value of another kind is read as an object without keys: each key takes its default.
const Json* objetDonne(const Json* valeur) { return absent(valeur) ? nullptr : valeur; }

// The elements of a list; a present value that is not a list has none.
bool sansElements(const Json* valeur) { return absent(valeur) || !valeur->is_array(); }

std::vector<Regle> litRegles(const Json* valeur) {
    std::vector<Regle> regles;
    if (sansElements(valeur)) return regles;
    for (const Json& regle : *valeur) {
        // A rule that is not an object gives a rule of nothings, as a rule without keys would.
        regles.emplace_back(texte(cle(regle, "type")), texte(cle(regle, "cleMessage")), texte(cle(regle, "nom")));
    }
    return regles;
}

// Notes that are not a list read as none, as an absent list does.
std::vector<std::string> litNotes(const Json* valeur) {
    std::vector<std::string> notes;
    if (sansElements(valeur)) return notes;
    notes.reserve(valeur->size());
    // A null note name reads empty: a song's notes are texts, and no target is named so.
    for (const Json& note : *valeur) notes.push_back(texte(&note).value_or(""));
    return notes;
}

// The one reader that refuses a value of the wrong kind: a difficulty whose songs are not a list
// is a format error, so the level is not made. Anything else reads by the rules: "morceaux" that
// are not an object have no difficulty, a song that is not an object is a song without a name or
// notes.
std::map<std::string, std::vector<Morceau>, std::less<>> litMorceaux(const Json* valeur) {
    std::map<std::string, std::vector<Morceau>, std::less<>> morceaux;
    if (absent(valeur) || !valeur->is_object()) return morceaux;
    for (const auto& element : valeur->items()) {
        // Named copies, not structured bindings: clang 14 cannot capture those in a lambda.
        const std::string& difficulte = element.key();
        const Json& chansons = element.value();
        sous(difficulte, [&] {
            exigeListe(chansons);
            for (const Json& chanson : chansons)
                morceaux[difficulte].emplace_back(texte(cle(chanson, "nom")), litNotes(cle(chanson, "notes")));
        });
    }
    return morceaux;
}

}  // namespace

const Json* FabriqueDeDescription::lisValeur(const Json& objet, std::string_view nom) {
    if (!objet.is_object()) return nullptr;
    const auto trouve = objet.find(nom);
    return trouve == objet.end() ? nullptr : &*trouve;
}

std::string FabriqueDeDescription::lisChaine(const Json* valeur) { return texte(valeur).value_or(""); }

double FabriqueDeDescription::lisNombre(const Json* valeur) {
    return valeur && valeur->is_number() ? valeur->get<double>() : 0;
}

int FabriqueDeDescription::lisEntier(const Json* valeur) {
    // Out of range numbers stop at the ends of int rather than wrap.
    const double nombre = std::trunc(lisNombre(valeur));
    if (nombre >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (nombre <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(nombre);
}

bool FabriqueDeDescription::lisBooleen(const Json* valeur) {
    return valeur && valeur->is_boolean() && valeur->get<bool>();
}

engine::Point FabriqueDeDescription::lisPoint(const Json* valeur) {
    if (absent(valeur)) return {0, 0};
    // A value that is not an object has no "x" nor "y": both read not-a-number.
    return {coordonnee(cle(*valeur, "x")), coordonnee(cle(*valeur, "y"))};
}

std::vector<engine::Point> FabriqueDeDescription::lisPoints(const Json* valeur) {
    std::vector<engine::Point> points;
    if (sansElements(valeur)) return points;
    points.reserve(valeur->size());
    for (const Json& point : *valeur) points.push_back(lisPoint(&point));
    return points;
}

DescriptionObjet FabriqueDeDescription::creeDescriptionObjet(const Json* valeur) {
    DescriptionObjet description;
    if (const Json* objet = objetDonne(valeur)) litBase(*objet, description);
    return description;
}

template <class T>
std::vector<T> FabriqueDeDescription::creeDescriptionObjets(const Json* valeur, Lecteur<T> lecteur) {
    std::vector<T> descriptions;
    if (sansElements(valeur)) return descriptions;
    descriptions.reserve(valeur->size());
    for (const Json& element : *valeur) descriptions.push_back(lecteur(&element));
    return descriptions;
}

template std::vector<DescriptionObjet> FabriqueDeDescription::creeDescriptionObjets(const Json*,
                                                                                    Lecteur<DescriptionObjet>);
template std::vector<DescriptionCible> FabriqueDeDescription::creeDescriptionObjets(const Json*,
                                                                                    Lecteur<DescriptionCible>);
template std::vector<DescriptionElastique> FabriqueDeDescription::creeDescriptionObjets(const Json*,
                                                                                        Lecteur<DescriptionElastique>);

std::vector<DescriptionCible> FabriqueDeDescription::creeDescriptionCibles(const Json* valeur) {
    return creeDescriptionObjets<DescriptionCible>(valeur, &creeDescriptionCible);
}

DescriptionCible FabriqueDeDescription::creeDescriptionCible(const Json* valeur) {
    DescriptionCible cible;
    const Json* objet = objetDonne(valeur);
    if (!objet) return cible;
    litBase(*objet, cible);
    cible.type = lisChaine(cle(*objet, "type"));
    cible.sonTouchee = lisChaine(cle(*objet, "sonTouchee"));
    cible.sonToucheeAlternatif = lisChaine(cle(*objet, "sonToucheeAlternatif"));
    cible.sonBonus = lisChaine(cle(*objet, "sonBonus"));
    cible.hitBoxAlternative = creeDescriptionObjet(cle(*objet, "hitBoxAlternative"));
    cible.positions = lisPoints(cle(*objet, "positions"));
    cible.note = creeDescriptionNote(cle(*objet, "note"));
    cible.aucuneTransitionToucheeVersDefaut = lisBooleen(cle(*objet, "aucuneTransitionToucheeVersDefaut"));
    cible.peutSurveillerSiTouchee = lisBooleen(cle(*objet, "peutSurveillerSiTouchee"));
    return cible;
}

DescriptionNote FabriqueDeDescription::creeDescriptionNote(const Json* valeur) {
    DescriptionNote note;
    if (const Json* objet = objetDonne(valeur)) {
        litBase(*objet, note);
        note.libelle = lisChaine(cle(*objet, "libelle"));
    }
    return note;
}

DescriptionLancePierre FabriqueDeDescription::creeDescriptionLancePierre(const Json* valeur) {
    DescriptionLancePierre lancePierre;
    const Json* objet = objetDonne(valeur);
    if (!objet) return lancePierre;
    litBase(*objet, lancePierre);
    lancePierre.viseur = creeDescriptionObjet(cle(*objet, "viseur"));
    lancePierre.elastiques =
        creeDescriptionObjets<DescriptionElastique>(cle(*objet, "elastiques"), &creeDescriptionElastique);
    lancePierre.positionProjectile = lisPoint(cle(*objet, "positionProjectile"));
    return lancePierre;
}

DescriptionElastique FabriqueDeDescription::creeDescriptionElastique(const Json* valeur) {
    DescriptionElastique elastique;
    const Json* objet = objetDonne(valeur);
    if (!objet) return elastique;
    litBase(*objet, elastique);
    elastique.couleur = lisChaine(cle(*objet, "couleur"));
    elastique.decalageCentreProjectile = lisPoint(cle(*objet, "decalageCentreProjectile"));
    elastique.positionDetendu = lisPoint(cle(*objet, "positionDetendu"));
    return elastique;
}

DescriptionSurveillant FabriqueDeDescription::creeDescriptionSurveillant(const Json* valeur) {
    DescriptionSurveillant surveillant;
    if (const Json* objet = objetDonne(valeur)) {
        litBase(*objet, surveillant);
        surveillant.positions = lisPoints(cle(*objet, "positions"));
    }
    return surveillant;
}

DescriptionReglesDuJeu FabriqueDeDescription::creeDescriptionReglesDuJeu(const Json* valeur) {
    DescriptionReglesDuJeu regles;
    const Json* objet = objetDonne(valeur);
    if (!objet) return regles;
    regles.type = lisChaine(cle(*objet, "type"));
    regles.objectifTimeAttack = lisChaine(cle(*objet, "objectifTimeAttack"));
    regles.scoreAAtteindre = lisEntier(cle(*objet, "scoreAAtteindre"));
    regles.nombreDeVies = lisEntier(cle(*objet, "nombreDeVies"));
    regles.temps = lisEntier(cle(*objet, "temps"));
    regles.changementsDeRegles = litRegles(cle(*objet, "changementsDeRegles"));
    regles.morceauxParDifficulte = sous("morceaux", [&] { return litMorceaux(cle(*objet, "morceaux")); });
    return regles;
}

Json FabriqueDeDescription::creeObjet(const Json* valeur) { return valeur ? *valeur : Json(); }
