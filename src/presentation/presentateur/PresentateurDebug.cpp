/*
 * Leads from the debug screen back home through the factory.
 */
#include "presentation/presentateur/PresentateurDebug.hpp"

#include "presentation/FabriquePresentation.hpp"

void PresentateurDebug::retourDemande() { donneLaMainA(fabrique().accueil()); }
