#include "reglesDuJeu/typeDeNiveau/SortieDuLancePierre.hpp"

// The slingshot reaches this once the world is built.
void sorsLeLancePierreDuMonde() {}
