# The help pages the return's lines name ("Pacewise/ref/<anchor>.htm"),
# written at build time from the lines' declarations and the program's own
# words for each.
set(LEDGER_HELP_STAMP ${CMAKE_BINARY_DIR}/config/Pacewise/ref/.help.stamp)
add_executable(gen_helppages ${CMAKE_SOURCE_DIR}/tools/gen_helppages.cpp)
target_link_libraries(gen_helppages PRIVATE ledger_pages)
add_custom_command(
  OUTPUT ${LEDGER_HELP_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/config/Pacewise/ref
  COMMAND gen_helppages ${CMAKE_BINARY_DIR}/config/Pacewise/ref
  COMMAND ${CMAKE_COMMAND} -E touch ${LEDGER_HELP_STAMP}
  DEPENDS gen_helppages
  COMMENT "Generating config/Pacewise/ref/*.htm"
  VERBATIM)
add_custom_target(ledger_help_pages ALL DEPENDS ${LEDGER_HELP_STAMP})
if(TARGET ledger_config)
  add_dependencies(ledger_help_pages ledger_config)
endif()
foreach(_t test_shell test_ui ledgerline)
  if(TARGET ${_t})
    add_dependencies(${_t} ledger_help_pages)
  endif()
endforeach()
