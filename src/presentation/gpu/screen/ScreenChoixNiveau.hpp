#pragma once

#include "presentation/gpu/screen/BaseScreen.hpp"

// The unlocked levels by chapter, in a scrolling list: each level on a panel with its icon, its
// name and its record line. A tap on a panel chooses it; a drag scrolls and chooses nothing.
class ScreenChoixNiveau : public BaseScreen {
public:
    ScreenChoixNiveau();

    engine::Signal<const nlohmann::json&>* notificateurNiveauxDefinis = nullptr;
    engine::Signal<const nlohmann::json&> onNiveauChoisi;
    // Never raised by this screen: it draws no share control.
    engine::Signal<const std::string&, const nlohmann::json&> onProgressionPartagee;

    // The record line of an entry's "informations", in the current language.
    static std::string ligneDeRecord(const nlohmann::json& informations);

protected:
    bool avecScrolling() const override { return true; }
    std::unique_ptr<engine::Image> fond() const override;
    void doInitialize() override;

private:
    void niveauxDefinis(const nlohmann::json& chapitres);
    std::unique_ptr<engine::DisplayObject> panneau(const nlohmann::json& entree);
};
