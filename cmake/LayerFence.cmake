# Run by the build (cmake -DSOURCE_DIR=... -P LayerFence.cmake): fails when a file of src/ includes
# a file of a folder that does not lie in a layer below its own. The folders of src/ stand in the
# layers below, the lowest first; a folder includes its own files (its sub-folders too) and the
# files of any folder of a lower layer, never of its own layer nor of one above. So no two folders
# include each other, whatever the path between them. "." is the root of src/.
#
# With -DGRAPH=ON it also prints the includes between folders, by layer: each folder, then the
# folders it includes with the number of include lines.
set(LAYERS
  "outils"                                              # text, collections, geometry, services
  "configuration evenement extension langue"            # tuning, event bus, native extension, languages
  "horloge jeu ressource"                               # level clock, settings and save, loading
  "affichage deplacement internationalisation son"      # appearances and images, moves, texts, sound
  "application niveau"                                  # platform variant; level descriptions, catalogue
  "objet"                                               # game objects and their states
  "monde"                                               # the world of a level
  "commandeUtilisateur reglesDuJeu"                     # touch commands and shots; rules, modes, types
  "lancement"                                           # the level launcher
  "social"                                              # shares
  "presentation"                                        # presenters, views, screens, their wiring
  "."                                                   # the main class and the game root
  "execution"                                           # the run: command line, services, scenario, bot
)

# A folder given from the current one (-DSOURCE_DIR=.) is made whole: the tests of existence below
# take whole paths only.
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(rang 0)
foreach(couche IN LISTS LAYERS)
  math(EXPR rang "${rang} + 1")
  string(REPLACE " " ";" dossiers "${couche}")
  foreach(dossier IN LISTS dossiers)
    set(rang_${dossier} ${rang})
  endforeach()
endforeach()

# The folder of a path of src/: its first part, "." for a file at the top.
function(dossier_de chemin resultat)
  string(FIND "${chemin}" "/" barre)
  if(barre EQUAL -1)
    set(${resultat} "." PARENT_SCOPE)
  else()
    string(SUBSTRING "${chemin}" 0 ${barre} dossier)
    set(${resultat} "${dossier}" PARENT_SCOPE)
  endif()
endfunction()

set(racine "${SOURCE_DIR}/src")
file(GLOB_RECURSE fichiers RELATIVE "${racine}" "${racine}/*.cpp" "${racine}/*.hpp" "${racine}/*.h")
list(SORT fichiers)
set(dossiersVus "")
foreach(fichier IN LISTS fichiers)
  dossier_de("${fichier}" de)
  if(NOT DEFINED rang_${de})
    list(APPEND fautes "src/${fichier}: src/${de}/ stands in no layer of cmake/LayerFence.cmake")
    continue()
  endif()
  list(APPEND dossiersVus "${de}")
  get_filename_component(propre "${racine}/${fichier}" DIRECTORY)
  file(STRINGS "${racine}/${fichier}" lignes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(ligne IN LISTS lignes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" inclus "${ligne}")
    # As the compiler looks: beside the file first, then from the root of src/.
    if(EXISTS "${propre}/${inclus}")
      file(RELATIVE_PATH inclus "${racine}" "${propre}/${inclus}")
    elseif(NOT EXISTS "${racine}/${inclus}")
      continue()  # the engine's, or a library's
    endif()
    dossier_de("${inclus}" vers)
    if(vers STREQUAL de)
      continue()
    endif()
    if(NOT DEFINED rang_${vers} OR NOT rang_${vers} LESS rang_${de})
      list(APPEND fautes "src/${fichier} includes ${inclus}: ${de} (layer ${rang_${de}}) may include only folders of the layers below it, not ${vers} (layer ${rang_${vers}})")
    endif()
    if(GRAPH)
      if(NOT DEFINED arete_${de}_${vers})
        set(arete_${de}_${vers} 0)
        list(APPEND vers_${de} "${vers}")
      endif()
      math(EXPR arete_${de}_${vers} "${arete_${de}_${vers}} + 1")
    endif()
  endforeach()
endforeach()

if(GRAPH)
  list(REMOVE_DUPLICATES dossiersVus)
  set(texte "")
  set(rang 0)
  foreach(couche IN LISTS LAYERS)
    math(EXPR rang "${rang} + 1")
    string(REPLACE " " ";" dossiers "${couche}")
    foreach(dossier IN LISTS dossiers)
      set(ligne "")
      if(DEFINED vers_${dossier})
        set(cibles ${vers_${dossier}})
        list(SORT cibles)
        foreach(vers IN LISTS cibles)
          string(APPEND ligne " ${vers}(${arete_${dossier}_${vers}})")
        endforeach()
      endif()
      string(APPEND texte "  ${rang} ${dossier} ->${ligne}\n")
    endforeach()
  endforeach()
  message(STATUS "Includes between the folders of src/, by layer (lowest first):\n${texte}")
endif()

if(fautes)
  list(JOIN fautes "\n  " texte)
  message(FATAL_ERROR "An include runs against the layers of src/ (cmake/LayerFence.cmake):\n  ${texte}")
endif()
