/*
 * Implements a level element as a thin layer over its appearance, to which the geometry,
 * visibility, turn and facing accessors pass straight through. The object adds a name, a group, a
 * state and a hit box, and announces its activation and deactivation on the event bus. The
 * accessors use the appearance and the state unchecked: the constructor throws without an
 * appearance, and definisEtat refuses a null state.
 */
#include "objet/Objet.hpp"

#include <stdexcept>

#include "affichage/Direction.hpp"
#include "affichage/FabriqueDApparence.hpp"
#include "engine/Log.hpp"
#include "evenement/BusDEvenement.hpp"
#include "niveau/DescriptionObjet.hpp"
#include "objet/etat/Etats.hpp"
#include "outils/BoiteEnglobante.hpp"
#include "outils/Exceptions.hpp"

Objet::Objet(const DescriptionObjet& description) : Objet(description, &Objet::apparenceParDefaut) {}

Objet::Objet(const DescriptionObjet& description, const CreationDApparence& creeApparence)
    : nom_(description.nom.value_or("")), groupe_(description.groupe.value_or("")) {
    // Comes first, since the setters below write into it.
    apparence_ = creeApparence(description);
    if (!apparence_) throw std::logic_error("Objet « " + nom_ + " » : aucune apparence");
    // Never entered: nothing recorded, nothing started.
    etat_ = Etats::defaut();
    // During construction these virtual calls stop at this class: a derived kind's own setters do
    // not run for the initial geometry.
    definisX(description.x);
    definisY(description.y);
    definisLargeur(description.largeur);
    definisHauteur(description.hauteur);
    // Comes last: without a usable hit box description it copies the object's size, which must be
    // set by then. It also keeps a reference to this object, whose moves it follows.
    hitBox_ = std::make_unique<HitBox>(*this, description.hitBox.get());
}

Objet::~Objet() = default;

// Throws when no factory is installed, so one must be in place before an object with the default
// appearance is built.
std::unique_ptr<Apparence> Objet::apparenceParDefaut(const DescriptionObjet& description) {
    const FabriqueDApparence* fabrique = FabriqueDApparence::instance();
    if (!fabrique) throw Exceptions::aImplementer();
    return fabrique->nouvelle(description.nom.value_or(""), description.groupe.value_or(""));
}

void Objet::activeToi() {
    // Without a bus nothing is announced. The payload is wrapped as AvecApparence, the type
    // LanceurDeNiveauBase reads it back as.
    if (BusDEvenement* bus = BusDEvenement::instance())
        bus->evenementSurvenu(Evenement::ELEMENT_ACTIVE, Charge::objet<AvecApparence>(*this));
}

void Objet::desactiveToi() {
    // The state's hook runs first, before listeners hear of the deactivation, and it runs even
    // without a bus.
    etat_->desactiveToi();
    if (BusDEvenement* bus = BusDEvenement::instance())
        bus->evenementSurvenu(Evenement::ELEMENT_DESACTIVE, Charge::objet<AvecApparence>(*this));
}

// Uses the current size, so a resize must come before: a 40 by 20 object centred on (100, 50) gets
// x 80 and y 40.
void Objet::centreToiSur(engine::Point point) {
    definisX(point.x - largeur() / 2);
    definisY(point.y - hauteur() / 2);
}

engine::Point Objet::centre() const { return {x() + largeur() / 2, y() + hauteur() / 2}; }

// Compares the whole boxes of both, not the hit boxes that SpecificationTouche uses.
bool Objet::collisionne(const AvecNotionDEspace& autre) const {
    return BoiteEnglobante::seChevauchent(BoiteEnglobante::nouvelle(*this), BoiteEnglobante::nouvelle(autre));
}

void Objet::definisPosition(engine::Point position) {
    definisX(position.x);
    definisY(position.y);
}

double Objet::x() const { return apparence_->x(); }
double Objet::y() const { return apparence_->y(); }
double Objet::largeur() const { return apparence_->largeur(); }
double Objet::hauteur() const { return apparence_->hauteur(); }
void Objet::definisX(double x) { apparence_->definisX(x); }
void Objet::definisY(double y) { apparence_->definisY(y); }
void Objet::definisLargeur(double largeur) { apparence_->definisLargeur(largeur); }
void Objet::definisHauteur(double hauteur) { apparence_->definisHauteur(hauteur); }

bool Objet::visible() const { return apparence_->visible(); }
void Objet::definisVisible(bool visible) { apparence_->definisVisible(visible); }
Rotation Objet::rotation() const { return apparence_->rotation(); }
void Objet::definisRotation(const Rotation& rotation) { apparence_->definisRotation(rotation); }
const Direction& Objet::direction() const { return apparence_->direction(); }
void Objet::definisDirection(const Direction& direction) { apparence_->definisDirection(direction); }

void Objet::definisEtat(std::shared_ptr<EtatDObjet> etat) {
    if (!etat) {
        engine::log::error("Objet", "« " + nom_ + " » : changement vers un état nul refusé");
        return;
    }
    // Both held here: the old state's own timer may be what changes the state, and an entry may
    // change it again before this change is over.
    std::shared_ptr<EtatDObjet> ancien = std::move(etat_);
    // Copied, not moved, because the next line still needs it. It is current before the change
    // runs, so hooks that read etat() already see the new state.
    etat_ = etat;
    ancien->changePour(*etat, *this);
}

// The own position is saved first because the first two writes overwrite it. Top-left corners are
// exchanged, so objects of different sizes do not swap centres.
void Objet::intervertisToiAvec(AvecNotionDEspace& autre) {
    const double ancienX = x();
    const double ancienY = y();
    definisX(autre.x());
    definisY(autre.y());
    autre.definisX(ancienX);
    autre.definisY(ancienY);
}
