#pragma once

#include <string>

// Times as the player reads them.
class Format {
public:
    // Whole seconds rounded up: 2.1 gives "3", 3 gives "3", 59.01 gives "60".
    static std::string temps(double secondes);
};
