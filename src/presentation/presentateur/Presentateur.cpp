/*
 * Carries a presenter from its wiring to the handover. A back request on the bus is turned into
 * the view's own onRetour signal, so both sources end in retourDemande. The presenter listens on
 * the bus from affiche until it hands over or is destroyed.
 */
#include "presentation/presentateur/Presentateur.hpp"

#include "application/Application.hpp"
#include "evenement/BusDEvenement.hpp"
#include "outils/Exceptions.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "presentation/vue/Vue.hpp"
#include "son/ConsoleDeMixage.hpp"

Presentateur::~Presentateur() {
    // The bus holds its listeners weakly, but a disposed presenter leaves it explicitly.
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void Presentateur::initialise() {
    vuePrete();
    garde(onRetour().connect([this] { retourDemande(); }));
}

engine::Signal<>& Presentateur::onRetour() { return vue().onRetour(); }

void Presentateur::evenementSurvenu(const Evenement& evenement, const Charge&) {
    // Events are told apart by address, not by content.
    if (&evenement == &Evenement::RETOUR_DEMANDE) gereLeRetour();
}

void Presentateur::gereLeRetour() { onRetour().emit(); }

void Presentateur::jeuRepris() { ConsoleDeMixage::instance().reprends(); }

void Presentateur::affiche(const nlohmann::json&) {
    // shared_from_this throws unless a shared_ptr already owns the presenter.
    fabrique().retiens(shared_from_this());
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->ajouteEcouteur(*this, Evenement::RETOUR_DEMANDE);
    vue().affiche();
    vue().libelleLiteAffiche(Application::instance() && Application::instance()->lite());
}

Vue& Presentateur::vue() { throw Exceptions::aImplementer(); }

void Presentateur::donneLaMainA(std::shared_ptr<Presentateur> suivant, const nlohmann::json& donnees) {
    // Done before the next presenter is shown, so that one back request does not reach both.
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
    suivant->affiche(donnees);
}

FabriquePresentation& Presentateur::fabrique() const { return *FabriquePresentation::instance(); }
