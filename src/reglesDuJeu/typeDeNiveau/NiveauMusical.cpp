/*
 * Plays a song drawn for the chosen difficulty, then has the player repeat it by hitting musical
 * targets. faisLInitialisation picks the song and its sound, niveauPret plays it and starts the
 * level from its completion, and noteJouee compares each note hit with the one expected next.
 * bonnes_ is both the count of right notes in a row and the index of that next note.
 */
#include "reglesDuJeu/typeDeNiveau/NiveauMusical.hpp"

#include "engine/Log.hpp"
#include "evenement/BusDEvenement.hpp"
#include "horloge/Chronometre.hpp"
#include "horloge/FournisseurDeChronometre.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "objet/cible/CibleMusicale.hpp"
#include "outils/GestionnaireDAleas.hpp"
#include "son/ConsoleDeMixage.hpp"
#include "son/FabriqueDeSon.hpp"
#include "son/Son.hpp"

namespace {
void poste(const Evenement& evenement) {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->evenementSurvenu(evenement);
}
}  // namespace

NiveauMusical::NiveauMusical() : TypeDeNiveau("Musical") {}

NiveauMusical::~NiveauMusical() {
    stoppeLeMorceau();
    for (auto& chronometre : chronometres_) chronometre->stoppe();
}

void NiveauMusical::faisLInitialisation() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->ajouteEcouteur(*this, Evenement::CIBLE_TOUCHEE);
    const std::string difficulte = ConfigurationDuJeu::instance().difficulte.value_or("");
    const auto& parDifficulte = regles().morceauxParDifficulte;
    const auto morceaux = parDifficulte.find(difficulte);
    if (morceaux == parDifficulte.end() || morceaux->second.empty()) {
        engine::log::warningLine("NiveauMusical")
            << "aucun morceau pour la difficulté « " << difficulte << " » : le niveau commence sans air à rejouer";
        // morceau_ stays empty: niveauPret then starts the level at once, and noteJouee counts
        // each note as wrong.
        return;
    }
    const auto& liste = morceaux->second;
    morceau_ = liste[GestionnaireDAleas::instance().entierAleatoire(static_cast<int>(liste.size()))];
    FabriqueDeSon* fabrique = FabriqueDeSon::instance();
    son_ = fabrique ? fabrique->sonPour(morceau_->nom()) : FabriqueDeSon::aucunSon();
}

void NiveauMusical::niveauPret() {
    TypeDeNiveau::niveauPret();
    if (!morceau_) {
        demarreLeNiveau();
        return;
    }
    // Set before the call, so that a completion run at once would not have its reset overwritten.
    morceauEnCours_ = true;
    // Stopping the song takes this completion away with it: it never runs after stoppeToi.
    ConsoleDeMixage::instance().joueBruitage(son_, [this] {
        // Cleared first, so a stop during the start of the level does not try to stop a finished
        // song.
        morceauEnCours_ = false;
        demarreLeNiveau();
    });
}

void NiveauMusical::stoppeToi() {
    TypeDeNiveau::stoppeToi();
    stoppeLeMorceau();
    for (auto& chronometre : chronometres_) chronometre->stoppe();
}

void NiveauMusical::stoppeLeMorceau() {
    if (!morceauEnCours_) return;
    morceauEnCours_ = false;
    ConsoleDeMixage::instance().stoppe(son_);
}

void NiveauMusical::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    TypeDeNiveau::evenementSurvenu(evenement, charge);
    if (&evenement != &Evenement::CIBLE_TOUCHEE) return;
    // Only musical targets carry a note: any other target is no note at all.
    if (const auto* cible = dynamic_cast<const CibleMusicale*>(charge.objet<Cible>())) noteJouee(cible->note().nom());
}

void NiveauMusical::noteJouee(const std::string& note) {
    const std::vector<std::string>* notes = morceau_ ? &morceau_->notes() : nullptr;
    // The bound is checked before the indexing: once the song is complete, bonnes_ equals the size
    // and a further note counts as wrong.
    if (notes && bonnes_ < static_cast<int>(notes->size()) && (*notes)[bonnes_] == note) {
        poste(Evenement::BONNE_NOTE_JOUEE);
        if (++bonnes_ == static_cast<int>(notes->size())) poste(Evenement::NIVEAU_TERMINE);
        return;
    }
    // For a song of do, re, mi, playing do, re, do falls back to 0, and the wrong do is not taken
    // as a new first note.
    bonnes_ = 0;
    poste(Evenement::MAUVAISE_NOTE_JOUEE);
    // Drops the timers that have run, or the list would grow with each wrong note.
    std::erase_if(chronometres_, [](const auto& c) { return c->tempsRestant() <= 0; });
    chronometres_.push_back(FournisseurDeChronometre::instance().delaisSonEchec([] {
        if (FabriqueDeSon* fabrique = FabriqueDeSon::instance())
            ConsoleDeMixage::instance().joueBruitage(fabrique->echec());
    }));
    chronometres_.back()->demarre();
}
