# The documents Debian wants in every package: the manual page, a
# machine-readable copyright file and a compressed changelog. Compressed with
# gzip -9n, as Debian's tools do: no name or time stamp in the header, so
# the same sources give the same package.

function(tavrilo_gzip source output)
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${output} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
endfunction()

# The licence's text for the copyright file, one leading space a line.
set(licence_file ${CMAKE_CURRENT_SOURCE_DIR}/licenses/${TAVRILO_LICENSE}.txt)
if(NOT EXISTS ${licence_file})
  message(FATAL_ERROR "TAVRILO_LICENSE is ${TAVRILO_LICENSE}, which has no text in ${licence_file}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${licence_file})
file(STRINGS ${licence_file} licence_lines)
list(TRANSFORM licence_lines PREPEND " ")
list(JOIN licence_lines "\n" TAVRILO_LICENSE_TEXT)
# Debian's short names where they differ from SPDX's.
set(debian_licence_names "GPL-3.0-or-later=GPL-3+" "MIT=Expat")
set(TAVRILO_LICENSE_SHORT_NAME ${TAVRILO_LICENSE})
foreach(pair ${debian_licence_names})
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 spdx)
  if(spdx STREQUAL TAVRILO_LICENSE)
    list(GET pair 1 TAVRILO_LICENSE_SHORT_NAME)
  endif()
endforeach()
configure_file(copyright.in copyright @ONLY)

execute_process(COMMAND date -u -R -d "${TAVRILO_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TAVRILO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "TAVRILO_RELEASE_DATE ${TAVRILO_RELEASE_DATE} is not a date")
endif()
configure_file(changelog.in changelog @ONLY)
tavrilo_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)

configure_file(tavrilo.6.in tavrilo.6 @ONLY)
tavrilo_gzip(${CMAKE_CURRENT_BINARY_DIR}/tavrilo.6 ${CMAKE_CURRENT_BINARY_DIR}/tavrilo.6.gz)
set(TAVRILO_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/tavrilo.6.gz)

# A package's lintian overrides, if it needs any, are lintian/<package>,
# each override under a comment that says why.
function(tavrilo_install_package_documents package component)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/lintian/${package})
    install(FILES lintian/${package} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component})
  endif()
endfunction()
