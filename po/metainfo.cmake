# cmake -DMODELO=... -DSAIDA=... -DMSGFMT=... -DMSGMERGE=... -DMODELO_POT=...
#       -DPASTA_PO=... -DIDIOMAS="pt_BR ..." -DKESSARIN_ID=... -DPROJECT_VERSION=...
#       -P metainfo.cmake
# The AppStream metainfo from its template: the version and the id filled in, the
# languages declared with how much of the game's words each catalogue translates
# (as msgfmt counts it, against the template po/kessarin.pot), then the summary, description and keywords of every language put
# beside the English by msgfmt with gettext's own rules for metainfo.
separate_arguments(IDIOMAS UNIX_COMMAND "${IDIOMAS}")
set(KESSARIN_IDIOMAS "")
get_filename_component(pasta ${SAIDA} DIRECTORY)
file(MAKE_DIRECTORY ${pasta}/modelo)
foreach(idioma IN LISTS IDIOMAS)
  # Counted against the template of today's words, not the catalogue's own.
  set(junto ${pasta}/modelo/${idioma}.po)
  execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching ${PASTA_PO}/${idioma}.po ${MODELO_POT} -o ${junto}
                  RESULT_VARIABLE estado)
  if(NOT estado EQUAL 0)
    message(FATAL_ERROR "msgmerge could not merge ${PASTA_PO}/${idioma}.po with ${MODELO_POT}")
  endif()
  execute_process(COMMAND ${MSGFMT} --statistics -o /dev/null ${junto}
                  ERROR_VARIABLE contagem RESULT_VARIABLE estado)
  if(NOT estado EQUAL 0)
    message(FATAL_ERROR "${PASTA_PO}/${idioma}.po: ${contagem}")
  endif()
  set(numeros "")
  foreach(tipo "translated message" "fuzzy translation" "untranslated message")
    if(contagem MATCHES "([0-9]+) ${tipo}")
      list(APPEND numeros ${CMAKE_MATCH_1})
    else()
      list(APPEND numeros 0)
    endif()
  endforeach()
  list(GET numeros 0 traduzidas)
  list(GET numeros 1 difusas)
  list(GET numeros 2 faltando)
  math(EXPR todas "${traduzidas} + ${difusas} + ${faltando}")
  if(todas EQUAL 0)
    set(todas 1)
  endif()
  math(EXPR porcento "100 * ${traduzidas} / ${todas}")
  string(APPEND KESSARIN_IDIOMAS "\n    <lang percentage=\"${porcento}\">${idioma}</lang>")
endforeach()
if(KESSARIN_IDIOMAS)
  set(KESSARIN_IDIOMAS "<languages>${KESSARIN_IDIOMAS}\n  </languages>")
endif()

# msgfmt picks gettext's rules by the file's name (*.metainfo.xml).
set(modelo ${pasta}/modelo/${KESSARIN_ID}.metainfo.xml)
configure_file(${MODELO} ${modelo} @ONLY)
execute_process(COMMAND ${MSGFMT} --xml --template ${modelo} -d ${PASTA_PO} -o ${SAIDA}
                RESULT_VARIABLE estado)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "msgfmt could not put the translations into ${SAIDA}")
endif()
