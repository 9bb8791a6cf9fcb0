/*
 * Lets watchers ask whether the slingshot is out, through a function the world registers.
 */
#include "objet/surveillant/LancePierreEnVue.hpp"

#include "objet/etat/Etats.hpp"
#include "objet/lancePierre/LancePierre.hpp"

namespace {
LancePierreDuMonde& lancePierreDuMonde() {
    // Built at first use, so registering during static initialisation works in whatever order
    // files are initialised.
    static LancePierreDuMonde fonction = nullptr;
    return fonction;
}
}  // namespace

void definisLancePierreDuMonde(LancePierreDuMonde fonction) { lancePierreDuMonde() = fonction; }

bool lancePierreSorti() {
    const LancePierre* lancePierre = lancePierreDuMonde() ? lancePierreDuMonde()() : nullptr;
    return lancePierre && lancePierre->etat().egalA(*Etats::lancePierre.sorti());
}
