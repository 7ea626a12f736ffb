# The filing resources of "HelpFiles/" (field templates and their document
# type, plain documents, request envelopes, section templates, schemas),
# written at build time from one description by tools/netfilegen. The
# namespace host is the one the program's setting "NetfileNamespaceHost"
# starts from.
set(LEDGER_NETFILE_NAMESPACE_HOST "http://www.cra-arc.gc.ca" CACHE STRING
    "Namespace host of the filing documents, envelopes and schemas")
set(LEDGER_NETFILE_STAMP ${CMAKE_BINARY_DIR}/config/HelpFiles/.netfile.stamp)

add_executable(gen_netfile ${CMAKE_SOURCE_DIR}/tools/netfilegen/NetfileGen.cpp)
target_link_libraries(gen_netfile PRIVATE ledger_core)

add_custom_command(
  OUTPUT ${LEDGER_NETFILE_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/config/HelpFiles
  COMMAND gen_netfile ${CMAKE_BINARY_DIR}/config/HelpFiles ${LEDGER_NETFILE_STAMP}
          ${LEDGER_NETFILE_NAMESPACE_HOST}
  DEPENDS gen_netfile
  COMMENT "Generating the filing templates and schemas"
  VERBATIM)
add_custom_target(ledger_netfile_files ALL DEPENDS ${LEDGER_NETFILE_STAMP})
# Whatever reads the resource folder waits for these as well.
if(TARGET ledger_config)
  add_dependencies(ledger_config ledger_netfile_files)
endif()
