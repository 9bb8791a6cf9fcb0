/*
 * Runs the game's rules inside a test and records what they say on the event bus. A test describes
 * a level, launches the rules on it, then posts events or hits targets by hand; the journal,
 * listening on the same bus, turns the answers into lines of text to count or compare. The bus,
 * the configuration and the running rules are shared instances, so the set-up clears what an
 * earlier test left, and the helpers that read the mode need a launch first.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "jeu/sauvegarde/SauvegardeTemporaire.hpp"
#include "niveau/DescriptionCible.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "niveau/PaquetDeNiveaux.hpp"
#include "objet/AvecObjets.hpp"
#include "objet/cible/Cible.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/ModificationDePointsDeVie.hpp"
#include "reglesDuJeu/ModificationDeScore.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "reglesDuJeu/modeDeJeu/Mode.hpp"

// What the bus carried, in order: "score modifié 800", "points de vie modifiés 2", or the label.
class JournalDuBus : public EcouteurDEvenement {
public:
    explicit JournalDuBus(BusDEvenement& bus) {
        for (const Evenement* evenement : Evenement::tous()) bus.ajouteEcouteur(*this, *evenement);
    }
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override {
        // The event is recognised by its address. Without this exit, each step of the clock would
        // add a line between those a test looks at.
        if (&evenement == &Evenement::LE_TEMPS_PASSE) return;
        std::string ligne = evenement.nom();
        if (const auto* score = charge.objet<ModificationDeScore>()) {
            ligne += " " + std::to_string(static_cast<int>(score->score));
            dernierScore = *score;
        }
        if (const auto* vies = charge.objet<ModificationDePointsDeVie>())
            ligne += " " + std::to_string(static_cast<int>(vies->pointsDeVie()));
        lignes.push_back(ligne);
    }
    // Matches the start of a line, because a score or a number of lives may follow the name:
    // "score modifié 800" counts for "score modifié". A name that begins another event's name
    // counts that one too.
    int combien(const Evenement& evenement) const {
        int n = 0;
        for (const auto& ligne : lignes)
            if (ligne.rfind(evenement.nom(), 0) == 0) ++n;
        return n;
    }
    std::vector<std::string> lignes;
    // Empty until a score event comes; clearing the lines does not clear it.
    std::optional<ModificationDeScore> dernierScore;
};

// A state of a test target; a hit state posts its event with the target on entry.
class EtatDEssai : public EtatDObjet {
public:
    EtatDEssai(std::string nom, bool propice, const Evenement* aLEntree = nullptr)
        : EtatDObjet(std::move(nom)), propice_(propice), aLEntree_(aLEntree) {}
    bool propiceAuTouche() const override { return propice_; }

protected:
    // The base class does its part before the event goes out. The cast throws std::bad_cast for an
    // object that is no Cible, but it runs only in a state that has an event to post.
    void activeToi(Objet& objet) override {
        EtatDObjet::activeToi(objet);
        if (aLEntree_)
            BusDEvenement::instance()->evenementSurvenu(*aLEntree_, Charge::objet<Cible>(dynamic_cast<Cible&>(objet)));
    }

private:
    bool propice_;
    // Not owned, and null for a state that posts nothing on entry.
    const Evenement* aLEntree_;
};

// A target whose bonus and malus states the test sets by hand.
class CibleDEssai : public Cible {
public:
    explicit CibleDEssai(const DescriptionCible& description) : Cible(description) {}
    void tuEsTouchee() override {
        BusDEvenement::instance()->evenementSurvenu(Evenement::CIBLE_TOUCHEE, Charge::objet<Cible>(*this));
    }
    std::unique_ptr<EtatDObjet> etatBonus() const override { return std::make_unique<EtatDEssai>("bonus", true); }
    std::unique_ptr<EtatDObjet> etatMalus() const override { return std::make_unique<EtatDEssai>("malus", true); }
    std::unique_ptr<EtatDObjet> etatBonusTouche() const override {
        return std::make_unique<EtatDEssai>("bonus touché", false, &Evenement::CIBLE_BONUS_TOUCHE);
    }
    std::unique_ptr<EtatDObjet> etatMalusTouche() const override {
        return std::make_unique<EtatDEssai>("malus touché", false, &Evenement::CIBLE_MALUS_TOUCHE);
    }
};

// Objects, a store and the catalogue of two levels, "bus" then "salleDeClasse"; the rules of a
// level are started by lance and stopped after the test.
class AvecRegles : public AvecObjets {
protected:
    // Tuning merged by a launch outlives its level, so the configuration is reset before each
    // test. The package is written in full before it is loaded. If loading fails, ASSERT_TRUE
    // leaves at once and GoogleTest skips the test body.
    void SetUp() override {
        AvecObjets::SetUp();
        Configuration::reinitialise();
        Progression::stoppe();
        paquet_ = std::make_unique<PaquetDeNiveaux>();
        paquet_->ecris("commun", "{}");
        paquet_->ecrisJouable("bus");
        paquet_->ecrisJouable("salleDeClasse");
        ASSERT_TRUE(paquet_->charge());
        journal_ = std::make_unique<JournalDuBus>(*BusDEvenement::instance());
    }
    // Undoes the set-up in reverse, the base class last. The resets also accept null pointers, as
    // when SetUp stopped early.
    void TearDown() override {
        cibles_.clear();
        journal_.reset();
        paquet_.reset();
        AvecObjets::TearDown();
    }

    static DescriptionNiveau niveau(const std::string& type, int scoreAAtteindre = 800, int vies = 3, int temps = 60) {
        DescriptionNiveau d;
        d.id = "bus";
        DescriptionReglesDuJeu regles;
        regles.type = type;
        regles.scoreAAtteindre = scoreAAtteindre;
        regles.nombreDeVies = vies;
        regles.temps = temps;
        regles.objectifTimeAttack = "score";
        d.reglesDuJeu = regles;
        return d;
    }
    void lance(const DescriptionNiveau& description, const std::string& mode,
               const std::string& difficulte = "normal") {
        ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
        configuration.mode = mode;
        configuration.difficulte = difficulte;
        ApplicateurDesReglesDuJeu::initialise(description, configuration);
    }
    Mode& mode() { return ApplicateurDesReglesDuJeu::instance()->mode(); }
    void poste(const Evenement& evenement, const Charge& charge = {}) {
        BusDEvenement::instance()->evenementSurvenu(evenement, charge);
    }

    CibleDEssai& cible(const std::string& etat = "bonus") {
        DescriptionCible d;
        // Assigns only the base part of the description; the fields that DescriptionCible adds
        // keep their defaults.
        static_cast<DescriptionObjet&>(d) = description("cible", 10, 20, 30, 40);
        cibles_.push_back(std::make_unique<CibleDEssai>(d));
        cibles_.back()->definisEtat(std::make_shared<EtatDEssai>(etat, true));
        // The vector holds pointers, so this reference survives the creation of further targets,
        // until TearDown clears them.
        return *cibles_.back();
    }
    // A score of exactly n, made of bonus points and one malus.
    void scoreA(int n) {
        // Adds the difference: from 300, scoreA(800) adds 500 and scoreA(100) adds -200. The
        // journal is then emptied, so a test sees only what follows.
        mode().ajouteAuScore(n - mode().score().valeur());
        journal_->lignes.clear();
    }

    SauvegardeTemporaire sauvegarde_;
    std::unique_ptr<PaquetDeNiveaux> paquet_;
    std::unique_ptr<JournalDuBus> journal_;
    std::vector<std::unique_ptr<CibleDEssai>> cibles_;
};
