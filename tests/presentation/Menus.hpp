#pragma once

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Log.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScreenNavigator.hpp"
#include "harness/JeuSansEcran.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "presentation/gpu/controle/BoutonTextureGpu.hpp"
#include "presentation/gpu/screen/BaseScreen.hpp"
#include "presentation/gpu/screen/ScreenChoixNiveau.hpp"

// Helpers of the menu tests: the navigator of the running game, taps on display objects, and
// the log lines of a source.
namespace menus {

inline engine::ui::ScreenNavigator& navigateur() { return FabriquePresentation::instance()->navigateur(); }

inline std::string ecran() { return navigateur().activeScreenId(); }

template <class S>
S& ecranAffiche() {
    auto* s = dynamic_cast<S*>(navigateur().activeScreen());
    if (!s) throw std::runtime_error("another screen is on display: " + ecran());
    return *s;
}

// A tap at the centre of the object, in screen pixels (the default screen is the game's size).
inline std::string tapSur(const engine::DisplayObject& objet) {
    const engine::Rect r = objet.boundsIn(nullptr);
    return "tap " + std::to_string(static_cast<int>(r.x + r.width / 2)) + " " +
           std::to_string(static_cast<int>(r.y + r.height / 2));
}

// The menu buttons at the places the screens give them on a 720 x 1280 screen.
constexpr const char* kJouer = "tap 440 385";
constexpr const char* kOptions = "tap 638 838";
constexpr const char* kCredits = "tap 638 1198";
constexpr const char* kDebug = "tap 360 933";
constexpr const char* kRetour = "tap 70 70";
// The column's buttons, from a quarter of the height down, 10 apart.
inline std::string colonne(int rang) { return "tap 360 " + std::to_string(385 + 140 * rang); }

// Frames until the level chosen runs under its display, pressing the start button of its
// objective when that shows.
inline void jusquAuNiveau(JeuSansEcran& jeu) {
    for (int i = 0; i < 600 && ecran() != "NiveauEnCours"; ++i) {
        if (ecran() == "Objectif") {
            jeu.fais("wait 0.3");
            for (engine::DisplayObject* c : ecranAffiche<BaseScreen>().controles())
                if (dynamic_cast<BoutonTextureGpu*>(c)) jeu.fais(tapSur(*c));
        }
        jeu.fais("wait 0.016");
    }
}

// Home, play, normal, survival, and the first panel of the list (the bus at first run).
inline void versLePremierNiveau(JeuSansEcran& jeu) {
    jeu.fais(kJouer).fais("wait 0.3").fais(colonne(1)).fais("wait 0.3").fais(colonne(0)).fais("wait 0.5");
    ASSERT_EQ(ecran(), "ChoixNiveau");
    for (engine::DisplayObject* c : ecranAffiche<ScreenChoixNiveau>().controles())
        if (typeid(*c) == typeid(engine::ui::Button)) {
            jeu.fais(tapSur(*c));
            return;
        }
    FAIL() << "no panel in the list";
}

// Keeps the lines of one source while it lives.
class Journal {
public:
    explicit Journal(std::string source) : source_(std::move(source)) {
        precedent_ = engine::log::setHandler([this](const engine::log::Entry& e) {
            if (e.source == source_) lignes.emplace_back(e.message);
        });
    }
    ~Journal() { engine::log::setHandler(precedent_); }
    std::vector<std::string> lignes;

private:
    std::string source_;
    engine::log::Handler precedent_;
};

}  // namespace menus
