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
};
