# A test of LayerFence.cmake (cmake -DWORK=folder -P LayerFenceTest.cmake): a small src/ whose
# includes run every way, and the faults the fence must name, and only those.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")

# file|its lines|...
set(FICHIERS
  "outils/Texte.hpp|#include \"monde/Monde.hpp\""                      # upwards
  "configuration/Reglage.hpp|#include \"evenement/Bus.hpp\""            # within its own layer
  "evenement/Bus.hpp|#include \"outils/Texte.hpp\""                     # downwards
  "monde/Monde.hpp|#include \"outils/Texte.hpp\"|  #include \"engine/Log.hpp\""
  "monde/Monde.cpp|#include \"Monde.hpp\"|#include \"monde/gpu/Vue.hpp\""  # beside it, and below it
  "monde/gpu/Vue.hpp|#include \"../Monde.hpp\""                         # its own folder, from a sub-folder
  "Jeu.hpp|#include \"execution/Lanceur.hpp\""                          # the root, upwards
  "execution/Lanceur.hpp|#include \"Jeu.hpp\"|#include <vector>"
  "inconnu/Chose.hpp|// in a folder of no layer"
)
foreach(entree IN LISTS FICHIERS)
  string(REPLACE "|" ";" parties "${entree}")
  list(GET parties 0 chemin)
  list(SUBLIST parties 1 -1 lignes)
  list(JOIN lignes "\n" texte)
  file(WRITE "${WORK}/src/${chemin}" "#pragma once\n${texte}\n")
endforeach()

# Given whole, as the build gives it, and from the folder itself, as a developer types it.
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -P ${CMAKE_CURRENT_LIST_DIR}/LayerFence.cmake
                RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
string(REGEX REPLACE "[ \t\r\n]+" " " sortie "${sortie}")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=. -P ${CMAKE_CURRENT_LIST_DIR}/LayerFence.cmake
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE resultatRelatif OUTPUT_VARIABLE sortieRelative
                ERROR_VARIABLE sortieRelative)
string(REGEX REPLACE "[ \t\r\n]+" " " sortieRelative "${sortieRelative}")
# CMake's own heading names the script as it was given: the faults are what must match.
string(REGEX REPLACE "^.*An include runs" "" fautesRelatives "${sortieRelative}")
string(REGEX REPLACE "^.*An include runs" "" fautesEntieres "${sortie}")

set(ATTENDUS
  "src/outils/Texte.hpp includes monde/Monde.hpp: outils (layer 1) may include only folders of the layers below it, not monde (layer 7)"
  "src/configuration/Reglage.hpp includes evenement/Bus.hpp: configuration (layer 2) may include only folders of the layers below it, not evenement (layer 2)"
  "src/Jeu.hpp includes execution/Lanceur.hpp: . (layer 12) may include only folders of the layers below it, not execution (layer 13)"
  "src/inconnu/Chose.hpp: src/inconnu/ stands in no layer"
)
set(ABSENTS "evenement/Bus.hpp includes" "src/monde/" "src/execution/" "engine/Log.hpp")

if(resultat EQUAL 0)
  list(APPEND fautes "the fence let every include through")
endif()
if(NOT resultatRelatif EQUAL resultat OR NOT fautesRelatives STREQUAL fautesEntieres)
  list(APPEND fautes "given as \".\", the fence says another thing: ${sortieRelative}")
endif()
foreach(attendu IN LISTS ATTENDUS)
  string(FIND "${sortie}" "${attendu}" position)
  if(position EQUAL -1)
    list(APPEND fautes "not named: ${attendu}")
  endif()
endforeach()
foreach(absent IN LISTS ABSENTS)
  string(FIND "${sortie}" "${absent}" position)
  if(NOT position EQUAL -1)
    list(APPEND fautes "named although it is no fault: ${absent}")
  endif()
endforeach()
if(fautes)
  list(JOIN fautes "\n  " texte)
  message(FATAL_ERROR "${texte}\nThe fence said: ${sortie}")
endif()
