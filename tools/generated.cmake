# Resources generated at build time into ${CMAKE_BINARY_DIR}/config, where the
# program and the tests find them: a copy of the source config/ folder and the
# form catalogue "form.lst", written from the form registry's declarations.

set(LEDGER_BUILD_CONFIG ${CMAKE_BINARY_DIR}/config)

add_executable(gen_formlist ${CMAKE_SOURCE_DIR}/tools/gen_formlist.cpp)
target_link_libraries(gen_formlist PRIVATE ledger_core)

file(GLOB_RECURSE LEDGER_CONFIG_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/config/*)
set(_copy_config)
if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/config)  # git keeps no empty folder
  set(_copy_config COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/config
                   ${LEDGER_BUILD_CONFIG})
endif()
add_custom_command(
  OUTPUT ${LEDGER_BUILD_CONFIG}/form.lst
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LEDGER_BUILD_CONFIG}
  ${_copy_config}
  COMMAND gen_formlist ${LEDGER_BUILD_CONFIG}/form.lst
  DEPENDS gen_formlist ${LEDGER_CONFIG_SOURCES}
  COMMENT "Generating config/form.lst"
  VERBATIM)
add_custom_target(ledger_config ALL DEPENDS ${LEDGER_BUILD_CONFIG}/form.lst)

# Every test program and benchmark reads the generated resources, so building
# one of them alone builds those first. The targets are defined after this
# file is included: hook them once the top-level directory is processed.
function(ledger_config_dependencies)
  get_property(_targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_t ${_targets})
    if(_t MATCHES "^(test|bench)_")
      add_dependencies(${_t} ledger_config)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL ledger_config_dependencies)
