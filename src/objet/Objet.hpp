#pragma once

#include <functional>
#include <memory>
#include <string>

#include "affichage/Apparence.hpp"
#include "deplacement/Deplacable.hpp"
#include "engine/display/Geometry.hpp"
#include "objet/HitBox.hpp"
#include "objet/etat/EtatDObjet.hpp"
#include "outils/Activable.hpp"
#include "outils/AvecApparence.hpp"
#include "outils/AvecNotionDEspace.hpp"

class DescriptionObjet;
class Direction;

// An element of a level other than the decor: extras, targets, the watcher, the slingshot with
// its elastics and sight, projectiles, notes. It keeps no geometry of its own: x, y, width,
// height, visibility, turn and facing are its appearance's. It always has a current state.
//
// Built in this order: name and group, the appearance (showing its default picture), the state
// "défaut" (not entered), x, y, width and height through its own setters, then the hit box.
// It is shown once activated ("élément activé" carries it as AvecApparence).
class Objet : public Deplacable, public AvecApparence, public Activable {
public:
    using CreationDApparence = std::function<std::unique_ptr<Apparence>(const DescriptionObjet&)>;

    // The appearance from FabriqueDApparence::instance()->nouvelle(nom, groupe).
    explicit Objet(const DescriptionObjet& description);
    ~Objet() override;
    Objet(const Objet&) = delete;
    Objet& operator=(const Objet&) = delete;

    // The usual appearance of a description: its name's pictures in its group's atlases.
    static std::unique_ptr<Apparence> apparenceParDefaut(const DescriptionObjet& description);

    const std::string& nom() const override { return nom_; }
    const std::string& groupe() const { return groupe_; }
    virtual const HitBox& hitBox() const { return *hitBox_; }
    virtual HitBox& hitBox() { return *hitBox_; }

    // Posts "élément activé" with this object.
    void activeToi() override;
    // The current state's desactiveToi hook, then "élément désactivé". The state's timers and
    // moves keep running.
    void desactiveToi() override;

    Apparence& apparence() const override { return *apparence_; }

    void centreToiSur(engine::Point point);
    engine::Point centre() const;
    // Their boxes share an area of positive size.
    bool collisionne(const AvecNotionDEspace& autre) const;
    engine::Point position() const { return {x(), y()}; }
    // x, then y.
    void definisPosition(engine::Point position);

    double x() const override;
    double y() const override;
    double largeur() const override;
    double hauteur() const override;
    void definisX(double x) override;
    void definisY(double y) override;
    void definisLargeur(double largeur) override;
    void definisHauteur(double hauteur) override;

    bool visible() const;
    void definisVisible(bool visible);
    Rotation rotation() const;
    void definisRotation(const Rotation& rotation);
    const Direction& direction() const;
    void definisDirection(const Direction& direction);

    const EtatDObjet& etat() const { return *etat_; }
    EtatDObjet& etat() { return *etat_; }
    // Changes state: the new one becomes current, then the old one's exit, then the new one's
    // entry. Both stay alive until the change is over, nested changes included. A state with the
    // label of the current one still runs the whole exit and entry. Null is refused.
    virtual void definisEtat(std::shared_ptr<EtatDObjet> etat);
    // A state new from a registry.
    template <class E>
    void definisEtat(std::unique_ptr<E> etat) {
        definisEtat(EtatDObjet::partage(std::move(etat)));
    }

    // Swaps positions (not sizes) with the other.
    void intervertisToiAvec(AvecNotionDEspace& autre);

protected:
    // For kinds with another appearance (a rectangle, a text...).
    Objet(const DescriptionObjet& description, const CreationDApparence& creeApparence);

private:
    std::string nom_;
    std::string groupe_;
    std::unique_ptr<Apparence> apparence_;
    std::shared_ptr<EtatDObjet> etat_;
    std::unique_ptr<HitBox> hitBox_;
};
