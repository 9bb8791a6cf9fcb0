/*
 * Hands the words after the program's name to LigneDeCommande.
 */
#include <string>
#include <vector>

#include "execution/LigneDeCommande.hpp"

int main(int argc, char** argv) { return LigneDeCommande::execute(std::vector<std::string>(argv + 1, argv + argc)); }
