#include "presentation/presentateur/PresentateurDebug.hpp"

#include "FabriquePresentation.hpp"

void PresentateurDebug::retourDemande() { donneLaMainA(fabrique().accueil()); }
