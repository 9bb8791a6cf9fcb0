#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DescriptionNiveau;

// Why a level cannot be played: the key at fault, such as "reglesDuJeu.temps", and what is wrong.
struct FauteDeJeu {
    std::string cle;
    std::string probleme;
};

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

    // What keeps the level from being played in that mode ("survie", "timeAttack") at that
    // difficulty ("facile", "normal", "difficile"): a level that could never end, never be won,
    // or where no shot could ever hit. Empty when it plays. Values the reading rules gave a
    // default count as that default: a quoted score target is a target of 0.
    static std::vector<FauteDeJeu> fautesDeJeu(const DescriptionNiveau& description, std::string_view mode,
                                               std::string_view difficulte);
    // The first fault in any mode at any difficulty: a level is offered in all of them or in none.
    static std::optional<FauteDeJeu> premiereFauteDeJeu(const DescriptionNiveau& description);

    // Beyond this a survival target cannot be met: ten thousand bonus hits in one play.
    static constexpr int SCORE_A_ATTEINDRE_MAX = 1'000'000;
};
