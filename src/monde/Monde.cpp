#include "monde/Monde.hpp"

#include <stdexcept>

#include "configuration/Configuration.hpp"
#include "monde/Decor.hpp"
#include "niveau/ControleDeDescription.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "objet/Objet.hpp"
#include "objet/cible/Cible.hpp"
#include "objet/cible/FabriqueDeCible.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "objet/projectile/SacDeMunitions.hpp"
#include "objet/surveillant/LancePierreEnVue.hpp"
#include "objet/surveillant/Surveillant.hpp"

namespace {
// The watchers, a layer below, see the slingshot of the world of the moment.
[[maybe_unused]] const bool lancePierreEnVue = [] {
    definisLancePierreDuMonde([]() -> const LancePierre* {
        const Monde* monde = Monde::courant();
        return monde ? monde->lancePierre() : nullptr;
    });
    return true;
}();
}  // namespace

void Monde::initialise(const DescriptionNiveau& description) {
    // The last world goes first: its elements left the game root when its level was quit.
    stoppe();
    installe(std::make_unique<Monde>()).initialiseToi(description);
}

Monde::~Monde() = default;

void Monde::initialiseToi(const DescriptionNiveau& description) {
    if (description.decor) activables_.push_back(std::make_unique<Decor>(*description.decor));
    if (description.figurants)
        for (const DescriptionObjet& figurant : *description.figurants)
            activables_.push_back(std::make_unique<Objet>(figurant));
    if (description.surveillant) {
        auto surveillant = std::make_unique<Surveillant>(*description.surveillant);
        surveillant_ = surveillant.get();
        activables_.push_back(std::move(surveillant));
    }
    if (description.cibles)
        for (const DescriptionCible& decrite : *description.cibles) {
            std::unique_ptr<Cible> cible = FabriqueDeCible::nouvelleCible(decrite);
            touchables_.push_back(cible.get());
            activables_.push_back(std::move(cible));
        }
    if (description.lancePierre) {
        // The shot's scale divides by the room under the default projectile point.
        if (!ControleDeDescription::lancePierreAuDessusDuBas(description, Configuration::instance().hauteurDuJeu))
            throw std::invalid_argument(
                "Niveau « " + description.id.value_or("") +
                " » : le point du projectile du lance-pierre n'est pas au-dessus du bas du jeu");
        auto sac = std::make_unique<SacDeMunitions>(description.projectile.value_or(DescriptionObjet()));
        // Made now, one lets a picture the template lacks fail the launch rather than the first
        // shot; then one in the slingshot, one in the air, one landed and fading, one more ready:
        // a throw every renewal delay (0.5 s) against a flight of about a second and a fade of half a one.
        (void)sac->creeProjectile();
        sac->prepare(4);
        auto lancePierre = std::make_unique<LancePierre>(*description.lancePierre, std::move(sac));
        lancePierre_ = lancePierre.get();
        activables_.push_back(std::move(lancePierre));
    }
}

void Monde::activeToi() {
    for (auto& element : activables_) element->activeToi();
}

void Monde::desactiveToi() {
    for (auto& element : activables_) element->desactiveToi();
}
