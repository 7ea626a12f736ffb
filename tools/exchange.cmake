# The export descriptions of the forms whose copies can be exported
# ("HelpFiles/<form>.kvs"), written at build time from the forms' declarations.
set(LEDGER_KVS_STAMP ${CMAKE_BINARY_DIR}/config/HelpFiles/.kvs.stamp)
add_executable(gen_kvs ${CMAKE_SOURCE_DIR}/tools/gen_kvs.cpp)
target_link_libraries(gen_kvs PRIVATE ledger_core)
add_custom_command(
  OUTPUT ${LEDGER_KVS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/config/HelpFiles
  COMMAND gen_kvs ${CMAKE_BINARY_DIR}/config/HelpFiles
  COMMAND ${CMAKE_COMMAND} -E touch ${LEDGER_KVS_STAMP}
  DEPENDS gen_kvs
  COMMENT "Generating config/HelpFiles/*.kvs"
  VERBATIM)
add_custom_target(ledger_export_descriptions ALL DEPENDS ${LEDGER_KVS_STAMP})
if(TARGET ledger_config)
  add_dependencies(ledger_export_descriptions ledger_config)
endif()
foreach(_t test_shell test_ui ledgerline)
  if(TARGET ${_t})
    add_dependencies(${_t} ledger_export_descriptions)
  endif()
endforeach()
