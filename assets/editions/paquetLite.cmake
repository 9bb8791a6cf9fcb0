# cmake -DFULL_ROOT=<full assetsLocaux> -DLITE_ROOT=<lite assetsLocaux> -P paquetLite.cmake
# Mirrors the full package into the lite one: level folders (multiratio/niveau*) get "commun"
# and the first two catalogue levels present in the full folder; everything else is linked.
cmake_minimum_required(VERSION 3.25)

# The catalogue's order of play; a test checks it against the game's own catalogue.
set(CATALOGUE
  bus salleDeClasse courDeRecreation cantine
  ballons pistoletDOr pecheAuxCanards
  couveuse perroquetsMusicaux pingouins
  montagne plage
  mare oies cochons
  supermarche cinema piscine
  memory)
set(NIVEAUX_LITE 2)

if(NOT FULL_ROOT OR NOT LITE_ROOT)
  message(FATAL_ERROR "paquetLite.cmake needs FULL_ROOT and LITE_ROOT")
endif()
if(NOT IS_DIRECTORY "${FULL_ROOT}")
  message(FATAL_ERROR "paquetLite.cmake: no full package at ${FULL_ROOT}")
endif()

# Links LITE/<relatif> to FULL/<relatif> by a relative path, unless it already does, so the
# build folder can be moved.
function(lie relatif)
  set(lien "${LITE_ROOT}/${relatif}")
  get_filename_component(dossierDuLien "${lien}" DIRECTORY)
  file(RELATIVE_PATH cible "${dossierDuLien}" "${FULL_ROOT}/${relatif}")
  if(IS_SYMLINK "${lien}")
    file(READ_SYMLINK "${lien}" actuelle)
    if(actuelle STREQUAL cible)
      return()
    endif()
  endif()
  file(REMOVE_RECURSE "${lien}")
  file(CREATE_LINK "${cible}" "${lien}" SYMBOLIC)
endfunction()

# Removes what the lite folder holds and the full one no longer does (or what is to be rebuilt).
function(retire_ce_qui_manque dossierLite dossierComplet)
  file(GLOB presents RELATIVE "${dossierLite}" "${dossierLite}/*")
  foreach(nom IN LISTS presents)
    if(NOT EXISTS "${dossierComplet}/${nom}" AND NOT IS_SYMLINK "${dossierComplet}/${nom}")
      file(REMOVE_RECURSE "${dossierLite}/${nom}")
    endif()
  endforeach()
endfunction()

function(copie_niveaux dossierComplet dossierLite)
  if(IS_SYMLINK "${dossierLite}")
    file(REMOVE "${dossierLite}")
  endif()
  file(MAKE_DIRECTORY "${dossierLite}")
  set(gardes commun)
  set(n 0)
  foreach(id IN LISTS CATALOGUE)
    if(n LESS NIVEAUX_LITE AND EXISTS "${dossierComplet}/${id}.json")
      list(APPEND gardes ${id})
      math(EXPR n "${n} + 1")
    endif()
  endforeach()
  file(GLOB presents RELATIVE "${dossierLite}" "${dossierLite}/*")
  foreach(nom IN LISTS presents)
    string(REGEX REPLACE "\\.json$" "" id "${nom}")
    if(NOT id IN_LIST gardes OR NOT nom MATCHES "\\.json$")
      file(REMOVE_RECURSE "${dossierLite}/${nom}")
    endif()
  endforeach()
  foreach(id IN LISTS gardes)
    if(EXISTS "${dossierComplet}/${id}.json")
      file(COPY_FILE "${dossierComplet}/${id}.json" "${dossierLite}/${id}.json" ONLY_IF_DIFFERENT)
    endif()
  endforeach()
endfunction()

file(MAKE_DIRECTORY "${LITE_ROOT}")
retire_ce_qui_manque("${LITE_ROOT}" "${FULL_ROOT}")
file(GLOB entrees RELATIVE "${FULL_ROOT}" "${FULL_ROOT}/*")
foreach(entree IN LISTS entrees)
  if(entree STREQUAL "multiratio" AND IS_DIRECTORY "${FULL_ROOT}/multiratio")
    if(IS_SYMLINK "${LITE_ROOT}/multiratio")
      file(REMOVE "${LITE_ROOT}/multiratio")
    endif()
    file(MAKE_DIRECTORY "${LITE_ROOT}/multiratio")
    retire_ce_qui_manque("${LITE_ROOT}/multiratio" "${FULL_ROOT}/multiratio")
    file(GLOB sousDossiers RELATIVE "${FULL_ROOT}/multiratio" "${FULL_ROOT}/multiratio/*")
    foreach(sousDossier IN LISTS sousDossiers)
      if(sousDossier MATCHES "^niveau" AND IS_DIRECTORY "${FULL_ROOT}/multiratio/${sousDossier}")
        copie_niveaux("${FULL_ROOT}/multiratio/${sousDossier}" "${LITE_ROOT}/multiratio/${sousDossier}")
      else()
        lie("multiratio/${sousDossier}")
      endif()
    endforeach()
  else()
    lie("${entree}")
  endif()
endforeach()
