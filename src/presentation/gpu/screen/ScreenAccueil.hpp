#pragma once

#include "presentation/gpu/screen/BaseScreen.hpp"

// The home screen: play, options, quit, credits, and on demand the debug entry and the buy link.
class ScreenAccueil : public BaseScreen {
public:
    ScreenAccueil();

    engine::Signal<bool>* notificateurBoutonQuitterAfficheDefini = nullptr;
    engine::Signal<bool>* notificateurBoutonAcheterAfficheDefini = nullptr;

    engine::Signal<> onJeu;
    engine::Signal<> onOptions;
    engine::Signal<> onQuitter;
    engine::Signal<> onDebug;
    engine::Signal<> onInfo;
    engine::Signal<> onAcheter;

    BoutonTextureGpu* boutonQuitter() const { return _boutonQuitter; }
    engine::ui::Button* boutonAcheter() const { return _boutonAcheter; }
    engine::ui::Button* boutonDebug() const { return _boutonDebug; }

protected:
    std::unique_ptr<engine::Image> fond() const override;
    void doInitialize() override;

private:
    // Placed at every drawing, measured first.
    void place(engine::ui::Control& controle, std::function<engine::Point(double w, double h)> position);
    void boutonAcheterAfficheDefini(bool affiche);

    BoutonTextureGpu* _boutonQuitter = nullptr;
    BoutonTextureGpu* _boutonCredits = nullptr;
    engine::ui::Button* _boutonAcheter = nullptr;
    engine::ui::Button* _boutonDebug = nullptr;
};
