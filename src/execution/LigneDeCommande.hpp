#pragma once

#include <string>
#include <vector>

// The game as its command line starts it: main() hands over to this and does nothing else, so
// that a test can take the binary's own road in-process. A run leaves no service behind.
class LigneDeCommande {
public:
    // The arguments after the program's name; gives the exit code (2 for a bad line or
    // scenario, 1 when the game cannot run, else the game's own).
    static int execute(const std::vector<std::string>& arguments);
};
