/*
 * Stands in for real appearances so that game objects can be tested without drawing anything. The
 * factory hands ownership of each appearance to its caller, keeps a plain pointer in faites for
 * the test to inspect, and passes on one shared journal. State changes reported by the objects go
 * both to the appearance's own list and to that journal, where their order against other lines can
 * be checked.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "affichage/Apparence.hpp"
#include "affichage/Direction.hpp"
#include "affichage/EtatAffichable.hpp"
#include "affichage/FabriqueDApparence.hpp"

// An appearance without a display, for the game logic's tests: it keeps its box and records the
// states it was told about. A fade ends when the test calls termineLaDisparition.
class ApparenceEnMemoire : public Apparence {
public:
    // The journal may be null; states are then recorded in etats alone.
    explicit ApparenceEnMemoire(std::string nom = {}, std::shared_ptr<std::vector<std::string>> journal = {})
        : nom_(std::move(nom)), journal_(std::move(journal)) {}

    double x() const override { return x_; }
    double y() const override { return y_; }
    double largeur() const override { return largeur_; }
    double hauteur() const override { return hauteur_; }
    void definisX(double x) override { x_ = x; }
    void definisY(double y) override { y_ = y; }
    void definisLargeur(double largeur) override { largeur_ = largeur; }
    void definisHauteur(double hauteur) override { hauteur_ = hauteur; }

    Rotation rotation() const override { return rotation_; }
    void definisRotation(const Rotation& rotation) override { rotation_ = rotation; }
    bool visible() const override { return visible_; }
    void definisVisible(bool visible) override { visible_ = visible; }
    void etatModifie(const EtatAffichable& etat) override {
        etats.push_back(etat.nom());
        // The name tells apart the objects sharing the journal: object "o" entering state "B"
        // gives "o montre B".
        if (journal_) journal_->push_back(nom_ + " montre " + etat.nom());
    }
    // The duration is ignored and the callback is kept until termineLaDisparition. A second fade
    // started before then replaces the first callback, which will not run.
    void faisEffetDisparition(double, std::function<void()> termine) override {
        ++disparitions;
        finDeDisparition_ = std::move(termine);
    }
    void remiseAZero() override { ++remisesAZero; }
    const Direction& direction() const override { return *direction_; }
    // Keeps the address, not a copy, so the direction must outlive this appearance.
    void definisDirection(const Direction& direction) override { direction_ = &direction; }
    void definisTouchable(bool touchable) override { touchable_ = touchable; }

    const std::string& nom() const { return nom_; }
    bool touchable() const { return touchable_; }
    void termineLaDisparition() {
        // Taken out of the member before the call, so the callback may start another fade without
        // overwriting the function being run.
        auto fin = std::move(finDeDisparition_);
        if (fin) fin();
    }

    std::vector<std::string> etats;
    int disparitions = 0;
    int remisesAZero = 0;

private:
    std::string nom_;
    std::shared_ptr<std::vector<std::string>> journal_;
    double x_ = 0, y_ = 0, largeur_ = 0, hauteur_ = 0;
    Rotation rotation_;
    bool visible_ = true;
    bool touchable_ = false;
    const Direction* direction_ = &Direction::droite();
    std::function<void()> finDeDisparition_;
};

// Makes ApparenceEnMemoire for every kind of element; each one made is also listed here.
class FabriqueDApparenceEnMemoire : public FabriqueDApparence {
public:
    explicit FabriqueDApparenceEnMemoire(std::shared_ptr<std::vector<std::string>> journal = {})
        : journal_(std::move(journal)) {}

    std::unique_ptr<Apparence> decor(std::string_view nom) const override { return cree(std::string(nom)); }
    // The second argument is ignored; the name alone identifies the appearance.
    std::unique_ptr<Apparence> nouvelle(std::string_view nom, std::string_view) const override {
        return cree(std::string(nom));
    }
    // The prefix becomes part of the name: colour "7E5835" gives "rectangle 7E5835".
    std::unique_ptr<Apparence> nouveauRectangle(std::string_view couleur) const override {
        return cree("rectangle " + std::string(couleur));
    }
    std::unique_ptr<Apparence> nouveauTexte(std::string_view texte) const override {
        return cree("texte " + std::string(texte));
    }

    // Every appearance made so far, in order (they live as long as their elements).
    mutable std::vector<ApparenceEnMemoire*> faites;

private:
    // The pointer is noted before ownership goes to the caller. Entries are not removed when an
    // appearance is destroyed, so a test must read those whose owner is still alive.
    std::unique_ptr<Apparence> cree(std::string nom) const {
        auto apparence = std::make_unique<ApparenceEnMemoire>(std::move(nom), journal_);
        faites.push_back(apparence.get());
        return apparence;
    }
    std::shared_ptr<std::vector<std::string>> journal_;
};
