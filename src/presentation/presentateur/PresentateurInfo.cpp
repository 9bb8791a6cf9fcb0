/*
 * Leaves the credits for the home screen on a back request.
 */
#include "presentation/presentateur/PresentateurInfo.hpp"

#include "presentation/FabriquePresentation.hpp"

void PresentateurInfo::retourDemande() { donneLaMainA(fabrique().accueil()); }
