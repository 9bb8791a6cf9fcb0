#pragma once

#include <functional>
#include <memory>

#include "affichage/Apparence.hpp"
#include "engine/Signal.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/display/DisplayObject.hpp"

// An appearance drawn by one display object of the GPU scene, made with it and not touchable.
// The level launcher puts that display object on the game root while the element is active.
// x and y are where its pivot lies; its width and height are those of its box on the game root,
// and writing them scales it.
class ApparenceGpu : public Apparence {
public:
    explicit ApparenceGpu(std::unique_ptr<engine::DisplayObject> displayObject);
    ~ApparenceGpu() override;

    double x() const override { return displayObject_->x(); }
    double y() const override { return displayObject_->y(); }
    double largeur() const override;
    double hauteur() const override;
    void definisX(double x) override { displayObject_->setX(x); }
    void definisY(double y) override { displayObject_->setY(y); }
    // A mirrored picture stays mirrored.
    void definisLargeur(double largeur) override;
    void definisHauteur(double hauteur) override;

    Rotation rotation() const override;
    void definisRotation(const Rotation& rotation) override;
    bool visible() const override { return displayObject_->visible(); }
    void definisVisible(bool visible) override { displayObject_->setVisible(visible); }
    // Text, rectangle and decor look the same in every state.
    void etatModifie(const EtatAffichable&) override {}
    // A linear fade of the opacity on the level clock; it cannot be stopped, and pauses with the level.
    void faisEffetDisparition(double duree, std::function<void()> termine) override;
    void remiseAZero() override { displayObject_->setAlpha(1); }
    const Direction& direction() const override;
    void definisDirection(const Direction& direction) override;
    void definisTouchable(bool touchable) override { displayObject_->setTouchable(touchable); }

    engine::DisplayObject& displayObject() const { return *displayObject_; }

private:
    std::unique_ptr<engine::DisplayObject> displayObject_;
    engine::Tween fondu_;
    engine::ScopedConnection finDuFondu_;
    std::function<void()> termineFondu_;
};
