/*
 * Drives one play as a chain of steps: loading view ready, description loaded, launch prepared,
 * level launched, objective or level view shown, level started. Steps that wait for a callback
 * hold a weak life token and do nothing once the presenter is gone. After the launch, bus events
 * refresh the display while button signals move between the play, pause, confirmation and end
 * views. _fini closes the play after its one end, _quitte marks the level as taken down, and the
 * ways out to another presenter go through quitteEtDonneLaMainA.
 */
#include "presentation/presentateur/PresentateurNiveau.hpp"

#include <cmath>
#include <exception>

#include "engine/Log.hpp"
#include "evenement/BusDEvenement.hpp"
#include "internationalisation/Messages.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "monde/Monde.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "objet/etat/Etats.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/ModificationDePointsDeVie.hpp"
#include "reglesDuJeu/ModificationDeScore.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "reglesDuJeu/ProgressionDifficulte.hpp"
#include "son/ConsoleDeMixage.hpp"
#include "son/FabriqueDeSon.hpp"

namespace {
// This lookup and the next can give null, so callers test the result before use.
ApplicateurDesReglesDuJeu* regles() { return ApplicateurDesReglesDuJeu::instance(); }
BusDEvenement* bus() { return BusDEvenement::instance(); }
}  // namespace

PresentateurNiveau::~PresentateurNiveau() {
    // A presenter dropped without its level quit still takes the level down (a run that ends in a
    // level has quit it already, first of all).
    if (_lanceurDeNiveau && _descriptionNiveau && !_quitte) quitteLeNiveau();
}

void PresentateurNiveau::affiche(const nlohmann::json& donnees) {
    _niveau = donnees;
    _idNiveau = donnees.is_object() ? donnees.value("id", std::string()) : std::string();
    // The presenter's life (its token as a listener): a call that comes after it went does nothing.
    const std::weak_ptr<const void> vivant = this->vivant();
    // Connected before the base call, so that a ready signal sent during that call is not missed.
    garde(_vueChargement->onPret().connectOnce([this, vivant] {
        if (!vivant.expired()) chargeNiveau();
    }));
    Presentateur::affiche(donnees);
}

void PresentateurNiveau::chargeNiveau() {
    if (!ChargeurDeNiveau::instance().peutCharger(_idNiveau)) {
        refuseLeNiveau("its file is not in the package or does not read");
        return;
    }
    try {
        // Kept in a member because the launch, the pause data and the display style read it after
        // this call has returned.
        _descriptionNiveau = ChargeurDeNiveau::instance().charge(_idNiveau);
    } catch (const std::exception& erreur) {
        refuseLeNiveau(erreur.what());
        return;
    }
    const std::weak_ptr<const void> vivant = this->vivant();
    try {
        // The callback may run after this function has returned, hence the token. The catch below
        // covers the preparation; niveauPretAEtreLance catches what the launch itself throws.
        _lanceurDeNiveau->prepareLancement(*_descriptionNiveau, [this, vivant] {
            if (!vivant.expired()) niveauPretAEtreLance();
        });
    } catch (const std::exception& erreur) {
        refuseLeNiveau(erreur.what());
    }
}

void PresentateurNiveau::niveauPretAEtreLance() {
    bool lance = false;
    try {
        lance = _lanceurDeNiveau->lance(*_descriptionNiveau, ConfigurationDuJeu::instance());
    } catch (const std::exception& erreur) {
        refuseLeNiveau(erreur.what());
        return;
    }
    if (!lance) {
        // The launcher has told why on the log and left nothing set up.
        refuseLeNiveau("the launcher refused it");
        return;
    }
    // The music is only looked up here. demarreLeNiveau plays it, so it does not start while the
    // objective is still on screen.
    if (FabriqueDeSon* fabrique = FabriqueDeSon::instance())
        _musiqueNiveau = fabrique->sonPour(_descriptionNiveau->musique);
    // Borrowed from Progression, not owned. When it is null the play does not count as a first one
    // and the end screen announces no next target.
    _progression = Progression::instance().pour(ConfigurationDuJeu::instance().difficulte.value_or(""));
    inscritLesEvenementsDuLancement();
    configureLesSignaux();
    afficheLeNiveau();
}

void PresentateurNiveau::refuseLeNiveau(const std::string& raison) {
    engine::log::errorLine("PresentateurNiveau")
        << "the level \"" << _idNiveau << "\" cannot be played (" << raison << "): back to the level list";
    // Takes the common way out, so the launcher is told to quit even when the launch was never
    // completed.
    quitteEtDonneLaMainA(fabrique().choixNiveau());
}

void PresentateurNiveau::inscritLesEvenementsDuLancement() {
    BusDEvenement* b = bus();
    if (!b) return;
    // LE_TEMPS_PASSE is absent because demarreLeNiveau adds it once the display is set up.
    // RETOUR_DEMANDE has no branch in evenementSurvenu below, which first passes each event to the
    // base class.
    for (const Evenement* e :
         {&Evenement::LANCE_PIERRE_ETAT_MODIFIE, &Evenement::SCORE_MODIFIE, &Evenement::POINTS_DE_VIE_MODIFIES,
          &Evenement::TEMPS_ECOULE, &Evenement::JOUEUR_MORT, &Evenement::NIVEAU_TERMINE, &Evenement::RETOUR_DEMANDE,
          &Evenement::JEU_DESACTIVE, &Evenement::REGLE_CHANGEE})
        b->ajouteEcouteur(*this, *e);
}

void PresentateurNiveau::configureLesSignaux() {
    // A second connection would run each handler twice for one press.
    if (_signauxConfigures) return;
    _signauxConfigures = true;
    // The button only posts a request on the bus; its picture changes when
    // LANCE_PIERRE_ETAT_MODIFIE arrives.
    garde(_vue->onBoutonSortirCacherLancePierreAppuye().connect([] {
        if (BusDEvenement* b = bus()) b->evenementSurvenu(Evenement::SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE);
    }));
    garde(_vue->onBoutonPauseAppuye().connect([this] { jeuMisEnPause(); }));
    garde(_vueObjectifDuNiveau->onBoutonCommencerAppuye().connect([this] { boutonCommencerAppuye(); }));
    garde(_vueNiveauEnPause->onBoutonReprendreAppuye().connect([this] { gereLaReprise(); }));
    garde(_vueNiveauEnPause->onBoutonQuitterAppuye().connect([this] { boutonDemandeDeQuitterAppuye(); }));
    garde(_vueConfirmationQuitter->onBoutonQuitterAppuye().connect([this] { retourneALAccueil(); }));
    garde(_vueConfirmationQuitter->onBoutonNePasQuitterAppuye().connect([this] { afficheLaPause(); }));
    garde(_vueFinDeNiveau->onBoutonNiveauSuivantAppuye().connect([this] {
        // The new entry holds just an id, which is all that affiche reads from it. With no next
        // level the press does nothing.
        const auto suivant = Niveaux::instance().niveauSuivant(_idNiveau);
        if (!suivant) return;
        quitteEtDonneLaMainA(fabrique().niveau(), nlohmann::json{{"id", suivant->id}});
    }));
    // Replay hands the entry received by affiche to a fresh presenter, so flags such as _fini and
    // _quitte start again at false.
    garde(_vueFinDeNiveau->onBoutonRejouerAppuye().connect(
        [this] { quitteEtDonneLaMainA(fabrique().niveau(), _niveau); }));
    garde(_vueFinDeNiveau->onBoutonChoixDuNiveauAppuye().connect(
        [this] { quitteEtDonneLaMainA(fabrique().choixNiveau()); }));
}

void PresentateurNiveau::afficheLeNiveau() {
    const auto compte =
        _progression ? _progression->compteursJoue.find(_idNiveau) : decltype(_progression->compteursJoue.end()){};
    // A count of 1 is the play under way, so the objective is shown and the start waits for its
    // button. With a count of 2, or with no count, the level view is shown and the level starts
    // when that view is ready.
    const bool premiereFois = _progression && compte != _progression->compteursJoue.end() && compte->second == 1;
    if (premiereFois) {
        _vueObjectifDuNiveau->affiche();
        _vueObjectifDuNiveau->donnees(donneesDePause());
        return;
    }
    const std::weak_ptr<const void> vivant = this->vivant();
    garde(_vue->onPret().connectOnce([this, vivant] {
        if (!vivant.expired()) demarreLeNiveau();
    }));
    _vue->affiche();
}

nlohmann::json PresentateurNiveau::donneesDePause() const {
    return {{"objectif", _descriptionNiveau ? _descriptionNiveau->objectif.value_or("") : std::string()},
            {"opaque", regles() && regles()->pauseOpaque()}};
}

// The order matters: the display is filled before clock events can update it, NIVEAU_PRET goes out
// before the music, and the launcher starts last, when the rest is in place.
void PresentateurNiveau::demarreLeNiveau() {
    configureLaVuePourJeuEnCours();
    if (BusDEvenement* b = bus()) {
        b->ajouteEcouteur(*this, Evenement::LE_TEMPS_PASSE);
        b->evenementSurvenu(Evenement::NIVEAU_PRET);
    }
    if (_musiqueNiveau) ConsoleDeMixage::instance().joueMusique(_musiqueNiveau);
    _lanceurDeNiveau->demarre();
}

void PresentateurNiveau::boutonCommencerAppuye() {
    // A press that arrives when the objective is no longer on show must not start the level a
    // second time.
    if (!_vueObjectifDuNiveau->affichee()) return;
    _vue->affiche();
    demarreLeNiveau();
    // Only the path through the objective screen adds this call; a level shown directly goes no
    // further than demarreLeNiveau.
    _lanceurDeNiveau->reprends();
}

// Runs at the start and again on each resume, so it reads the rules' current values instead of
// assuming a fresh level. The remaining time and the life points are shown only when the rules
// limit them.
void PresentateurNiveau::configureLaVuePourJeuEnCours() {
    const std::shared_ptr<const nlohmann::json> style = _descriptionNiveau ? _descriptionNiveau->style : nullptr;
    _vue->style(style ? *style : nlohmann::json::object());
    _vue->afficheScore();
    const ApplicateurDesReglesDuJeu* r = regles();
    // Sends 0 beside the current total: resuming at 1200 gives 0 and 1200, not a new gain. Without
    // rules the total is 0.
    _vue->metsAJourScore(ModificationDeScore(0, r ? r->score().valeur() : 0, nullptr));
    if (BoutonTexture* bouton = _vue->boutonSortirCacherLancePierre()) bouton->definisVisible(true);
    etatLancePierreModifie();
    _vue->afficheBoutonPause();
    if (r && r->tempsLimite()) {
        _vue->afficheTempsRestant();
        _vue->metsAJourTempsRestant(r->tempsRestant());
    }
    if (r && r->pointsDeVieLimite()) {
        _vue->affichePointsDeVie();
        _vue->metsAJourPointsDeVie(ModificationDePointsDeVie(0, r->pointsDeVie(), r->pointsDeVieInitiaux()));
    }
}

void PresentateurNiveau::etatLancePierreModifie() {
    BoutonTexture* bouton = _vue->boutonSortirCacherLancePierre();
    if (!bouton) return;
    const Monde* monde = Monde::courant();
    const LancePierre* lancePierre = monde ? monde->lancePierre() : nullptr;
    // The state is read from the current world, not from an event, so the set-up can call this
    // too. The picture stands for what a press will ask: hidden gives bouton_sortirLancePierre. No
    // world or no LancePierre counts as not hidden.
    const bool cache = lancePierre && lancePierre->etat().egalA(*Etats::lancePierre.cache());
    bouton->texture(cache ? "bouton_sortirLancePierre" : "bouton_cacherLancePierre");
}

void PresentateurNiveau::jeuMisEnPause() {
    // Acts only while the level view is on show, so deactivating the application during loading,
    // the objective, an existing pause or the end screen changes nothing.
    if (_fini || _quitte || !_vue->affichee()) return;
    ConsoleDeMixage::instance().pause();
    _lanceurDeNiveau->pause();
    afficheLaPause();
}

void PresentateurNiveau::jeuRepris() {}

// Also reached when the player declines to quit. The game is already paused then, so this only
// shows the view and its data.
void PresentateurNiveau::afficheLaPause() {
    _vueNiveauEnPause->affiche();
    _vueNiveauEnPause->donnees(donneesDePause());
}

void PresentateurNiveau::gereLaReprise() {
    // A press after the pause view has gone is ignored. Otherwise the display is refilled first,
    // then the launcher resumes, then the sound.
    if (!_vueNiveauEnPause->affichee()) return;
    _vue->affiche();
    configureLaVuePourJeuEnCours();
    _lanceurDeNiveau->reprends();
    ConsoleDeMixage::instance().reprends();
}

void PresentateurNiveau::boutonDemandeDeQuitterAppuye() {
    _vueConfirmationQuitter->affiche();
    _vueConfirmationQuitter->donnees({{"opaque", regles() && regles()->pauseOpaque()}});
}

void PresentateurNiveau::retourneALAccueil() { quitteEtDonneLaMainA(fabrique().accueil()); }

// The view on show decides, and each press goes one step outward: play to pause, pause to
// confirmation, confirmation to home.
void PresentateurNiveau::gereLeRetour() {
    if (_quitte) return;
    if (_vue->affichee()) {
        jeuMisEnPause();
    } else if (_vueNiveauEnPause->affichee()) {
        boutonDemandeDeQuitterAppuye();
    } else if (_vueConfirmationQuitter->affichee()) {
        retourneALAccueil();
    }
    // Loading, objective and end of level: the back key does nothing.
}

void PresentateurNiveau::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    Presentateur::evenementSurvenu(evenement, charge);
    // The base class has already had the event; after the quit, the level's own display and end
    // handling stay untouched.
    if (_quitte) return;
    // Events are told apart by address, so a copy of one of these constants would match no branch.
    if (&evenement == &Evenement::LANCE_PIERRE_ETAT_MODIFIE) {
        etatLancePierreModifie();
    } else if (&evenement == &Evenement::SCORE_MODIFIE) {
        if (const auto* m = charge.objet<ModificationDeScore>()) _vue->metsAJourScore(*m);
    } else if (&evenement == &Evenement::POINTS_DE_VIE_MODIFIES) {
        if (const auto* m = charge.objet<ModificationDePointsDeVie>()) _vue->metsAJourPointsDeVie(*m);
    } else if (&evenement == &Evenement::TEMPS_ECOULE) {
        gereLaFinDeNiveau(donneesDEchec("finDeNiveau.tempsEcoule"));
    } else if (&evenement == &Evenement::JOUEUR_MORT) {
        gereLaFinDeNiveau(donneesDEchec("finDeNiveau.plusDeVie"));
    } else if (&evenement == &Evenement::NIVEAU_TERMINE) {
        // Checked here as well as in gereLaFinDeNiveau, which saves building the success data for
        // a play that has already ended.
        if (!_fini) gereLaFinDeNiveau(donneesDeSucces(_idNiveau, _progression));
    } else if (&evenement == &Evenement::JEU_DESACTIVE) {
        jeuMisEnPause();
    } else if (&evenement == &Evenement::REGLE_CHANGEE) {
        if (const std::string* cle = charge.texte()) {
            Messages::pourDans(_texteAnnonce, *cle);
            _vue->afficheAnnonce(_texteAnnonce);
        }
    } else if (&evenement == &Evenement::LE_TEMPS_PASSE) {
        if (regles() && regles()->tempsLimite()) _vue->metsAJourTempsRestant(regles()->tempsRestant());
    }
}

nlohmann::json PresentateurNiveau::donneesDEchec(const std::string& cleMessage) {
    nlohmann::json donnees{{"messages", {Messages::pour(cleMessage)}}, {"boutonNiveauSuivantAffiche", false}};
    // The score appears only when the rules favour it. lround rounds halves away from zero, so
    // 1249.5 is shown as 1250.
    if (regles() && regles()->privilegieLeScore())
        donnees["score"] = static_cast<long long>(std::lround(regles()->score().valeur()));
    return donnees;
}

nlohmann::json PresentateurNiveau::donneesDeSucces(const std::string& idNiveau,
                                                   const ProgressionDifficulte* progression) {
    // The button is offered only when the catalogue has a following level, by the same lookup as
    // its handler makes.
    nlohmann::json donnees{{"messages", messagesDeSucces(idNiveau, progression)},
                           {"boutonNiveauSuivantAffiche", Niveaux::instance().niveauSuivant(idNiveau) != nullptr}};
    if (regles() && regles()->privilegieLeTemps()) donnees["temps"] = regles()->tempsEcoule();
    if (regles() && regles()->privilegieLeScore())
        donnees["score"] = static_cast<long long>(std::lround(regles()->score().valeur()));
    return donnees;
}

std::vector<std::string> PresentateurNiveau::messagesDeSucces(const std::string& idNiveau,
                                                              const ProgressionDifficulte* progression) {
    int prochain = 0;
    if (progression) {
        // By now the rules have handled the same event, so this is the target for the next play. A
        // missing entry leaves 0, meaning none.
        const auto it = progression->scoresAAtteindreEnSurvie.find(idNiveau);
        if (it != progression->scoresAAtteindreEnSurvie.end()) prochain = it->second;
    }
    // With limited life points and 1500 stored, two messages come out, the second carrying 1500.
    // In other cases the single end message is used.
    if (regles() && regles()->pointsDeVieLimite() && prochain > 0)
        return {Messages::pour("finDeNiveau.objectifAtteint"),
                Messages::pour("finDeNiveau.prochainObjectif", prochain)};
    return {Messages::pour("finDeNiveau.niveauTermine")};
}

void PresentateurNiveau::gereLaFinDeNiveau(const nlohmann::json& donnees) {
    // One end per play: a second end event (the clock running out after the last pair) is ignored.
    if (_fini) return;
    // Set before the launcher and the views are touched, so that an end or a pause arriving
    // meanwhile finds the play closed.
    _fini = true;
    _lanceurDeNiveau->pause();
    _vueFinDeNiveau->affiche();
    _vueFinDeNiveau->donnees(donnees);
    if (_musiqueNiveau) ConsoleDeMixage::instance().stoppe(_musiqueNiveau);
}

void PresentateurNiveau::quitteLeNiveau() {
    if (_quitte) return;
    // Set before the takedown, so that an event raised while the launcher quits is ignored and the
    // destructor does not quit again.
    _quitte = true;
    // A console already gone (the run ends) stopped every sound as it went.
    if (ConsoleDeMixage* console = ConsoleDeMixage::siPresente(); console && _musiqueNiveau)
        console->stoppe(_musiqueNiveau);
    if (_lanceurDeNiveau) _lanceurDeNiveau->quitte();
}

void PresentateurNiveau::quitteEtDonneLaMainA(std::shared_ptr<Presentateur> suivant, const nlohmann::json& donnees) {
    if (_quitte && suivant) {
        // Already quit: a second button press in the same frame goes nowhere.
        return;
    }
    // The level goes down before the next presenter is shown, so a replay loads only after this
    // play's launcher has quit.
    quitteLeNiveau();
    donneLaMainA(std::move(suivant), donnees);
}
