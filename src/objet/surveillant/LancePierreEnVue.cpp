#include "objet/surveillant/LancePierreEnVue.hpp"

#include "monde/Monde.hpp"
#include "objet/etat/Etats.hpp"
#include "objet/lancePierre/LancePierre.hpp"

bool lancePierreSorti() {
    const Monde* monde = Monde::courant();
    const LancePierre* lancePierre = monde ? monde->lancePierre() : nullptr;
    return lancePierre && lancePierre->etat().egalA(*Etats::lancePierre.sorti());
}
