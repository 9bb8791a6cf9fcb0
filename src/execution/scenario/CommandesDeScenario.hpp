#pragma once

#include <functional>

class MoonPebble;

// The game's own scenario commands, added to the engine's runner:
//   level ID MODE DIFFICULTY   launches a level at once, as the level presenter would, with
//                              nothing over it (MODE survie or timeAttack; DIFFICULTY facile,
//                              normal or difficile)
//   bot SECONDS                the bot plays the level on screen until it ends or the time is up;
//                              a level chosen in the menus it first waits for, pressing the
//                              objective screen's start button as a player would
// A bad identifier, mode or difficulty makes the line malformed.
class CommandesDeScenario {
public:
    // Defines both commands; the game of the run is asked for when a command runs.
    static void enregistre(std::function<MoonPebble*()> jeu);
    // Quits the level a command launched (it is saved) and forgets the commands.
    static void termine();
};
