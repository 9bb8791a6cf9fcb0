#pragma once

#include <string>
#include <vector>

class DescriptionNiveau;

// Checks made on a level once read, so faults of its file are told rather than played.
class ControleDeDescription {
public:
    // The keys of the coordinates that read not-a-number (absent, or a text that is not a
    // number), such as "cibles[2].positions[0].x", in file order.
    static std::vector<std::string> coordonneesNonNumeriques(const DescriptionNiveau& description);
    // Whether the slingshot's default projectile point lies above the bottom edge of a game of
    // that height: the shot's scale divides by the room between them. True without a slingshot.
    static bool lancePierreAuDessusDuBas(const DescriptionNiveau& description, double hauteurDuJeu);
    // Whether the time-attack objective, when the rules name one, is "score" or "temps": any other
    // text would leave time attack without an objective. An absent one reads as empty.
    static bool objectifTimeAttackConnu(const DescriptionNiveau& description);
};
