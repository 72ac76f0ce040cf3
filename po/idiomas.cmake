# The languages the game ships, read from po/LINGUAS (codes separated by blanks,
# '#' to the end of a line a comment, as gettext's tools read the file), into the
# list named `saida`. The build is configured again when the file changes.
function(idiomas_do_jogo saida)
  set(arquivo ${CMAKE_SOURCE_DIR}/po/LINGUAS)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arquivo})
  file(STRINGS ${arquivo} linhas)
  set(idiomas "")
  foreach(linha IN LISTS linhas)
    string(REGEX REPLACE "#.*" "" linha "${linha}")
    string(REGEX MATCHALL "[^ \t]+" codigos "${linha}")
    list(APPEND idiomas ${codigos})
  endforeach()
  set(${saida} ${idiomas} PARENT_SCOPE)
endfunction()
