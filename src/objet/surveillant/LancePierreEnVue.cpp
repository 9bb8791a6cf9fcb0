#include "objet/surveillant/LancePierreEnVue.hpp"

// The slingshot reaches this once the world is built.
bool lancePierreSorti() { return false; }
