# Run by the build (cmake -DSOURCE_DIR=... -P SdlFence.cmake): fails when a file of the game or of
# its tests includes an SDL header. Only the engine (and the build tools) may; the game reaches SDL
# through the engine, and its tests through the engine's test helpers.
foreach(dossier src tests)
  file(GLOB_RECURSE fichiers "${SOURCE_DIR}/${dossier}/*.cpp" "${SOURCE_DIR}/${dossier}/*.hpp" "${SOURCE_DIR}/${dossier}/*.h")
  foreach(fichier IN LISTS fichiers)
    file(STRINGS "${fichier}" lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?SDL")
    foreach(ligne IN LISTS lignes)
      file(RELATIVE_PATH chemin "${SOURCE_DIR}" "${fichier}")
      list(APPEND fautes "${chemin}: ${ligne}")
    endforeach()
  endforeach()
endforeach()
if(fautes)
  list(JOIN fautes "\n  " texte)
  message(FATAL_ERROR "SDL is the engine's business; these files include it:\n  ${texte}")
endif()
