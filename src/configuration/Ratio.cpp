/*
 * Picks the screen proportion and the image set to play with, then copies the resulting sizes into
 * the configuration. The static pour keeps the ratios whose level folder is present, takes the one
 * nearest to the screen's height over width and builds it with the screen width. That width later
 * selects the image set in definitionChoisie, on which both dossierDesImages and initialise rely.
 * Folder tests go through one shared verifier, so replacing it changes every later choice,
 * including those of ratios already built.
 */
#include "configuration/Ratio.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "configuration/Configuration.hpp"
#include "configuration/PaquetIncomplet.hpp"
#include "configuration/Ratio1_33.hpp"
#include "configuration/Ratio1_5.hpp"
#include "configuration/Ratio1_67.hpp"
#include "configuration/Ratio1_77.hpp"
#include "outils/Chaine.hpp"
#include "outils/Collections.hpp"
#include "outils/Exceptions.hpp"
#include "outils/Service.hpp"

namespace {

using Fabrique = std::function<std::unique_ptr<Ratio>(double)>;

// Gives the differently typed constructors one signature, so the table can hold them side by side
// and build a ratio only once it is chosen.
template <class R>
Fabrique fabrique() {
    return [](double largeur) { return std::make_unique<R>(largeur); };
}

// Built at first call and never changed, which lets pour keep pointers to its factories. The order
// of the rows decides ties. A key must also equal the text that cle() makes from the class's
// valeur(), or the folder tested here and the one given by dossierDesNiveaux would differ.
const std::vector<std::pair<std::string, Fabrique>>& correspondances() {
    static const std::vector<std::pair<std::string, Fabrique>> table = {
        {"1.33", fabrique<Ratio1_33>()},
        {"1.5", fabrique<Ratio1_5>()},
        {"1.67", fabrique<Ratio1_67>()},
        {"1.77", fabrique<Ratio1_77>()},
    };
    return table;
}

// The shared verifier, a service: the one that looks in the package unless another is put in place.
struct VerificateurCourant : Service<VerificateurCourant, Presence::Toujours> {
    std::unique_ptr<VerificateurDeResourcesSupportees> verificateur =
        std::make_unique<VerificateurDeResourcesSupportees>();
};

double enNombre(const std::string& cle) {
    double nombre = 0;
    // from_chars ignores the locale, so "1.5" reads as 1.5 even where the decimal separator is a
    // comma. Text that is not a number would leave 0.
    std::from_chars(cle.data(), cle.data() + cle.size(), nombre);
    return nombre;
}

std::string dansLePaquet() { return "\"" + VerificateurDeResourcesSupportees::dossierDuPaquet().string() + "\""; }

}  // namespace

// Takes ownership. The previous verifier is destroyed, so a reference obtained earlier from the
// getter must not be kept across this call.
void Ratio::verificateurDeResourcesSupportees(std::unique_ptr<VerificateurDeResourcesSupportees> verificateur) {
    if (verificateur)
        VerificateurCourant::instance().verificateur = std::move(verificateur);
    else
        VerificateurCourant::stoppe();
}

const VerificateurDeResourcesSupportees& Ratio::verificateurDeResourcesSupportees() {
    return *VerificateurCourant::instance().verificateur;
}

const std::vector<std::string>& Ratio::cles() {
    static const std::vector<std::string> liste = [] {
        std::vector<std::string> l;
        for (const auto& [cle, _] : correspondances()) l.push_back(cle);
        return l;
    }();
    return liste;
}

std::unique_ptr<Ratio> Ratio::pour(double largeurEcran, double hauteurEcran) {
    // The negated comparisons also reject not-a-number, which a plain "<= 0" would let through.
    if (!(largeurEcran > 0) || !(hauteurEcran > 0) || !std::isfinite(largeurEcran) || !std::isfinite(hauteurEcran))
        throw std::invalid_argument(Chaine::formate("Taille d'écran invalide : {0} x {1}", largeurEcran, hauteurEcran));
    // A 1080 x 1920 screen gives about 1.778, nearest to 1.77. A taller 1080 x 2400 one gives
    // about 2.22 and still takes 1.77 when its folder is present, since no distance is too great.
    const double aspect = hauteurEcran / largeurEcran;

    // Candidates in table order, so of two ratios exactly as near the smaller one wins.
    const auto& verificateur = verificateurDeResourcesSupportees();
    // Two parallel lists: the index of a number in the first is that of its factory in the second,
    // so both grow together or not at all.
    std::vector<double> candidats;
    std::vector<const Fabrique*> fabriques;
    for (const auto& [cle, fabrique] : correspondances()) {
        if (!verificateur.ratioSupporte(cle)) continue;
        candidats.push_back(enNombre(cle));
        fabriques.push_back(&fabrique);
    }
    // No level folder at all: start-up cannot go on, so it gets a typed error naming the package.
    if (candidats.empty())
        throw PaquetIncomplet(
            "incomplete package: no level folder (assetsLocaux/multiratio/niveau1_33, "
            "niveau1_5, niveau1_67 or niveau1_77) in " +
            dansLePaquet());

    const double choix = Collections::nombreLePlusProche(candidats, aspect);
    // Exact equality works because the chosen number is one of the candidates, not a computed
    // value.
    const int indice = Collections::indicePour(candidats, [&](double c) { return c == choix; });
    return (*fabriques[static_cast<std::size_t>(indice)])(largeurEcran);
}

// These defaults raise an error instead of giving a plausible number, so a ratio class that
// forgets an override fails at its first use.
double Ratio::valeur() const { throw Exceptions::aImplementer(); }
double Ratio::hauteurDuJeu() const { throw Exceptions::aImplementer(); }
double Ratio::largeurDuJeu() const { throw Exceptions::aImplementer(); }
double Ratio::taillePoliceNormale() const { throw Exceptions::aImplementer(); }
double Ratio::taillePolicePetite() const { throw Exceptions::aImplementer(); }
double Ratio::taillePoliceGrande() const { throw Exceptions::aImplementer(); }
double Ratio::caracteresTailleNormaleMax() const { throw Exceptions::aImplementer(); }
double Ratio::caracteresNomNiveauMax() const { throw Exceptions::aImplementer(); }
std::vector<Definition> Ratio::correspondancesDefinitions() const { throw Exceptions::aImplementer(); }

std::string Ratio::cle() const { return Chaine::depuisNombre(valeur()); }

std::string Ratio::dossierDesNiveaux() const { return verificateurDeResourcesSupportees().cheminRatioPour(cle()); }

// Examines the disk through the verifier at each call, so the answer follows the package folder
// and the verifier in force at that moment.
Definition Ratio::definitionChoisie() const {
    const auto& verificateur = verificateurDeResourcesSupportees();
    const std::vector<Definition> definitions = correspondancesDefinitions();
    std::vector<Definition> presentes;
    std::vector<double> largeurs;
    for (const Definition& d : definitions) {
        if (!verificateur.definitionSupportee(d.largeur, d.hauteur)) continue;
        presentes.push_back(d);
        largeurs.push_back(d.largeur);
    }
    // No asset folder for this ratio: as for the level folders, a typed error naming the package.
    if (presentes.empty()) {
        // Names every folder that would have done, not just the first, so the report tells what to
        // add to the package.
        std::string attendus;
        for (const Definition& d : definitions)
            attendus += (attendus.empty() ? "" : ", ") + verificateur.cheminDefinitionPour(d.largeur, d.hauteur);
        throw PaquetIncomplet(Chaine::formate("incomplete package: no image folder for ratio {0} ({1}) in {2}", cle(),
                                              attendus, dansLePaquet()));
    }
    // Only widths are compared. For the 4:3 ratio with both sets present, a screen 1080 wide is
    // 312 from 768 and 456 from 1536, so it takes the 768 set.
    const double largeur = Collections::nombreLePlusProche(largeurs, largeur_);
    // The width comes from this same list, so a match exists and the result can be dereferenced.
    return *Collections::premier(presentes, [&](const Definition& d) { return d.largeur == largeur; });
}

std::string Ratio::dossierDesImages() const {
    const Definition definition = definitionChoisie();
    return verificateurDeResourcesSupportees().cheminDefinitionPour(definition.largeur, definition.hauteur);
}

void Ratio::initialise() {
    // Chosen first, so a package without images leaves the configuration as it was.
    const Definition definition = definitionChoisie();

    // Start-up hands dossierDesNiveaux() to the level loader here (ChargeurDeNiveau::initialise).
    Configuration& configuration = Configuration::instance();
    // The game size depends on the ratio alone, while the scale set last also depends on the image
    // set: 320 x 480 images for a game 640 wide give 0.5.
    configuration.hauteurDuJeu = hauteurDuJeu();
    configuration.largeurDuJeu = largeurDuJeu();
    configuration.taillePoliceNormale = taillePoliceNormale();
    configuration.taillePolicePetite = taillePolicePetite();
    configuration.taillePoliceGrande = taillePoliceGrande();
    configuration.caracteresTailleNormaleMax = caracteresTailleNormaleMax();
    configuration.caracteresNomNiveauMax = caracteresNomNiveauMax();
    // Start-up hands dossierDesImages() to the image cache here (Images::initialise).
    configuration.echelle = definition.largeur / largeurDuJeu();
}
