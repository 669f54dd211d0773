# SPDX-License-Identifier: MIT
# kestrin_install_gzipped(FILE DESTINATION [NAME name] [install() options]):
# installs FILE as FILE.gz (or name.gz), made at build time with gzip -9n as
# Debian compresses its documentation (the best compression, and no name or
# time stored, so that the bytes depend only on the text).
function(kestrin_install_gzipped file destination)
  cmake_parse_arguments(Z "" "NAME" "" ${ARGN})
  get_filename_component(name ${file} NAME)
  if(Z_NAME)
    set(name ${Z_NAME})
  endif()
  set(zipped ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${zipped}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${CMAKE_CURRENT_BINARY_DIR}/${name}
    COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/${name}
    DEPENDS ${file} VERBATIM)
  string(MAKE_C_IDENTIFIER "gzip_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${zipped})
  install(FILES ${zipped} DESTINATION ${destination} ${Z_UNPARSED_ARGUMENTS})
endfunction()
