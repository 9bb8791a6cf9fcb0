#include "presentation/presentateur/PresentateurInfo.hpp"

#include "FabriquePresentation.hpp"

void PresentateurInfo::retourDemande() { donneLaMainA(fabrique().accueil()); }
