# SPDX-License-Identifier: MIT
# The Windows installer (NSIS) and the portable zip: the program in one folder
# with everything it needs beside it, so that it runs on a Windows with
# nothing else installed: Qt's DLLs, the windows platform plugin, the style
# plugin, Qt's Russian translation (the entry's context menu), the MinGW
# runtime, the formula font (fonts/), and a qt.conf that makes Qt look in that
# folder; and the licence, with the notices and licence texts of Qt, the
# runtime and the font (licenses/).
#   cpack -G "NSIS;ZIP"  ->  kestrin2009-<version>-win64.exe and .zip
# KESTRIN_SHIPPED_DLLS: the DLLs copied in, as installed (stripped below).
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  $<TARGET_FILE:Qt6::PrintSupport> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
set(KESTRIN_SHIPPED_DLLS $<TARGET_FILE_NAME:Qt6::Core> $<TARGET_FILE_NAME:Qt6::Gui>
  $<TARGET_FILE_NAME:Qt6::Widgets> $<TARGET_FILE_NAME:Qt6::PrintSupport>
  platforms/$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>
  styles/$<TARGET_FILE_NAME:Qt6::QWindowsVistaStylePlugin>)
install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_ru.qm DESTINATION translations)
# (Made away from the built program, which finds Qt where Qt was built.)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package/qt.conf CONTENT "[Paths]\nPrefix = .\nPlugins = .\n")
install(FILES ${PROJECT_BINARY_DIR}/package/qt.conf DESTINATION .)
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime}")
      message(FATAL_ERROR "The MinGW runtime ${dll} was not found")
    endif()
    install(FILES ${runtime} DESTINATION .)
    list(APPEND KESTRIN_SHIPPED_DLLS ${dll})
  endforeach()
endif()
# The DLLs come with their debug information (libstdc++ is 24 MB with it,
# 2 MB without): a stripped install (cpack's) strips them as it does the
# program.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll $<JOIN:${KESTRIN_SHIPPED_DLLS}, >)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
# The formula font, where the program looks first (cmake/math_font.cmake).
if(NOT KESTRIN_MATH_FONT)
  message(FATAL_ERROR "The Windows package carries the formula font ${KESTRIN_MATH_FONT_NAME}: "
    "install fonts-texgyre-math (tools/packages/run.txt)")
endif()
install(FILES ${KESTRIN_MATH_FONT} DESTINATION fonts)
# The licence travels with every copy; Windows opens a .txt file.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/package/LICENSE.txt COPYONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/LICENSE.txt DESTINATION .)

# The notices of what is shipped beside the program, taken from the Debian
# packages it comes from: Qt (built from Debian's qt6-base source, the
# version of the host's qt6-base-dev, by tools/windows/build-qt) and the
# MinGW runtime (the package that holds each DLL). Debian's copyright files
# name the licences' full texts in /usr/share/common-licenses.
function(kestrin_debian_package file out_package out_source)
  file(REAL_PATH "${file}" real)
  execute_process(COMMAND dpkg-query -S "${real}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  if(failed OR owner STREQUAL "")
    message(FATAL_ERROR "No Debian package holds ${real}: its licence notice cannot be shipped")
  endif()
  execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${owner}
    OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out_package} ${owner} PARENT_SCOPE)
  set(${out_source} "${source}" PARENT_SCOPE)
endfunction()
function(kestrin_ship_notice from as)
  if(NOT EXISTS "${from}")
    message(FATAL_ERROR "The licence notice ${from} is missing: install its package "
      "(tools/packages/windows.txt) or the Windows package would ship without it")
  endif()
  configure_file("${from}" ${PROJECT_BINARY_DIR}/package/licenses/${as} COPYONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package/licenses/${as} DESTINATION licenses)
endfunction()
execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" qt6-base-dev
  OUTPUT_VARIABLE qt_source OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
if(failed OR NOT qt_source MATCHES "^qt6-base ")
  message(FATAL_ERROR "qt6-base-dev is not installed: Qt's source package is unknown")
endif()
string(REPLACE " " ";" qt_name_version "${qt_source}")
list(GET qt_name_version 0 qt_name)
list(GET qt_name_version 1 qt_version)
string(REPLACE " " ", version " qt_source "${qt_source}")
kestrin_ship_notice(/usr/share/doc/qt6-base-dev/copyright Qt.txt)
# Qt's Russian translation is the host's (see build-qt), of a source of its own.
kestrin_debian_package(/usr/share/qt6/translations/qtbase_ru.qm qm_package qm_source)
string(REGEX REPLACE " .*" "" qm_notice "${qm_source}")
string(REPLACE " " ", version " qm_source "${qm_source}")
kestrin_ship_notice(/usr/share/doc/${qm_package}/copyright ${qm_notice}.txt)
foreach(text LGPL-3 GPL-3 GPL-2)
  kestrin_ship_notice(/usr/share/common-licenses/${text} ${text}.txt)
endforeach()
# The font's: its licence (the GUST Font License, an instance of the LaTeX
# Project Public License) and Debian's copyright file, which names its authors.
kestrin_debian_package(${KESTRIN_MATH_FONT} font_package font_source)
string(REGEX REPLACE " .*" "" font_notice "${font_source}")
string(REPLACE " " ", version " font_source "${font_source}")
kestrin_ship_notice(/usr/share/texmf/doc/fonts/tex-gyre-math/GUST-FONT-LICENSE.txt
  GUST-FONT-LICENSE.txt)
kestrin_ship_notice(/usr/share/doc/${font_package}/copyright ${font_notice}.txt)
set(runtime_notices "")
if(MINGW)
  foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    kestrin_debian_package("${runtime}" runtime_package runtime_source)
    string(REGEX REPLACE " .*" "" notice "${runtime_source}")
    string(REPLACE " " ", version " runtime_${dll} "${runtime_source}")
    kestrin_ship_notice(/usr/share/doc/${runtime_package}/copyright ${notice}.txt)
  endforeach()
  string(REGEX REPLACE ",.*" "" gcc "${runtime_libstdc++-6.dll}")
  string(REGEX REPLACE ",.*" "" winpthreads "${runtime_libwinpthread-1.dll}")
  string(CONCAT runtime_notices
    "libstdc++-6.dll, libgcc_s_seh-1.dll: GCC's runtime libraries, under the GNU GPL\n"
    "version 3 with the GCC Runtime Library Exception version 3.1 (licenses/${gcc}.txt,\n"
    "which holds the exception, and licenses/GPL-3.txt). Source: Debian's source package\n"
    "${runtime_libstdc++-6.dll} and the GCC source it names.\n\n"
    "libwinpthread-1.dll: MinGW-w64's winpthreads, under the MIT (Expat) licence\n"
    "(licenses/${winpthreads}.txt). Source: Debian's source package\n"
    "${runtime_libwinpthread-1.dll}.\n\n")
endif()
# HarfBuzz, a static library (tools/windows/build-harfbuzz, from Debian's
# harfbuzz source of the host's libharfbuzz-dev version), is inside the
# program where the program links it through the libraries it links.
function(kestrin_links target wanted out)
  set(seen "")
  get_target_property(pending ${target} LINK_LIBRARIES)
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item STREQUAL wanted)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${item} AND NOT item IN_LIST seen)
      list(APPEND seen ${item})
      get_target_property(more ${item} INTERFACE_LINK_LIBRARIES)
      if(more)
        list(APPEND pending ${more})
      endif()
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()
kestrin_links(kestrin2009 harfbuzz::harfbuzz program_has_harfbuzz)
set(harfbuzz_notices "")
if(program_has_harfbuzz)
  execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" libharfbuzz-dev
    OUTPUT_VARIABLE harfbuzz_source OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE ".* " "" harfbuzz_version "${harfbuzz_source}")
  string(REGEX REPLACE "[+~-].*" "" harfbuzz_upstream "${harfbuzz_version}")
  string(REPLACE " " ", version " harfbuzz_source "${harfbuzz_source}")
  kestrin_ship_notice(/usr/share/doc/libharfbuzz-dev/copyright harfbuzz.txt)
  string(CONCAT harfbuzz_notices
    "kestrin2009.exe: HarfBuzz ${harfbuzz_upstream} is linked into the program (a static\n"
    "library), under the MIT licence (licenses/harfbuzz.txt). Source: Debian's source\n"
    "package ${harfbuzz_source}, from which it was built\n"
    "(apt-get source harfbuzz=${harfbuzz_version}).\n\n")
endif()
# libzip (tools/windows/build-libzip, from Debian's libzip source of the
# host's libzip-dev version) and zlib (Debian's libz-mingw-w64-dev), static
# libraries, are inside the program where it links libzip.
kestrin_links(kestrin2009 libzip::zip program_has_libzip)
set(libzip_notices "")
if(program_has_libzip)
  foreach(package libzip-dev libz-mingw-w64-dev)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${package}
      OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR source STREQUAL "")
      message(FATAL_ERROR "${package} is not installed: its source package is unknown")
    endif()
    string(REGEX REPLACE ".* " "" version_${package} "${source}")
    string(REGEX REPLACE "[+~-].*" "" upstream_${package} "${version_${package}}")
    string(REPLACE " " ", version " source_${package} "${source}")
  endforeach()
  kestrin_ship_notice(/usr/share/doc/libzip-dev/copyright libzip.txt)
  kestrin_ship_notice(/usr/share/doc/libz-mingw-w64-dev/copyright zlib.txt)
  string(CONCAT libzip_notices
    "kestrin2009.exe: libzip ${upstream_libzip-dev} is linked into the program (a static\n"
    "library), under the 3-clause BSD licence (licenses/libzip.txt). Source: Debian's\n"
    "source package ${source_libzip-dev}, from which it was built\n"
    "(apt-get source libzip=${version_libzip-dev}).\n\n"
    "kestrin2009.exe: zlib ${upstream_libz-mingw-w64-dev} is linked into the program (a\n"
    "static library), under the zlib licence (licenses/zlib.txt). Source: Debian's source\n"
    "package ${source_libz-mingw-w64-dev} (the binary package libz-mingw-w64-dev).\n\n")
endif()
string(CONCAT notices
  "Kestrin2009 is under the licence in LICENSE.txt. It is shipped with these\n"
  "components of others, each under its own licence; the texts are in licenses/.\n\n"
  "Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, Qt6PrintSupport.dll (which holds Windows'\n"
  "printers), platforms/qwindows.dll, styles/qwindowsvistastyle.dll: Qt ${Qt6_VERSION},\n"
  "under the\n"
  "GNU LGPL version 3 (licenses/LGPL-3.txt with licenses/GPL-3.txt, which it adds to)\n"
  "or the GNU GPL version 2 (licenses/GPL-2.txt); the third-party code inside Qt is\n"
  "under the licences licenses/Qt.txt lists file by file. They are shared libraries,\n"
  "so another build of the same Qt version can replace them. Source: Debian's source\n"
  "package ${qt_source}, from which they were built\n"
  "(apt-get source ${qt_name}=${qt_version}).\n\n"
  "translations/qtbase_ru.qm: Qt's Russian translation, under the licences\n"
  "licenses/${qm_notice}.txt lists. Source: Debian's source package ${qm_source}.\n\n"
  "${runtime_notices}"
  "${harfbuzz_notices}"
  "${libzip_notices}"
  "fonts/${KESTRIN_MATH_FONT_NAME}: the font TeX Gyre Termes Math by B. Jackowski,\n"
  "P. Strzelczyk and P. Pianowski, unmodified, under the GUST Font License\n"
  "(licenses/GUST-FONT-LICENSE.txt, an instance of the LaTeX Project Public License\n"
  "1.3c); its authors and copyright are in licenses/${font_notice}.txt. Source: Debian's\n"
  "source package ${font_source} (the binary package ${font_package}).\n")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package/THIRD-PARTY-NOTICES.txt CONTENT "${notices}")
install(FILES ${PROJECT_BINARY_DIR}/package/THIRD-PARTY-NOTICES.txt DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kestrin2009)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kestrin2009)
# The Start menu's shortcut (to the program with its own icon, MAINICON)
# and the finish page's "Run Kestrin2009" are installer.nsh's: CPack's own
# would point into $INSTDIR\bin (or $INSTDIR\.\ at best).
set(CPACK_NSIS_CREATE_ICONS_EXTRA "!insertmacro KESTRIN_CREATE_SHORTCUT")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "!insertmacro KESTRIN_DELETE_SHORTCUT")
# The licence page shows the project's own.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/package/LICENSE.txt)
# Sharp on a scaled desktop rather than stretched.
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_DISPLAY_NAME Kestrin2009)
set(CPACK_NSIS_PACKAGE_NAME Kestrin2009)
set(CPACK_NSIS_INSTALLED_ICON_NAME kestrin2009.exe)
set(CPACK_NSIS_MUI_ICON ${KESTRIN_ICO})
set(CPACK_NSIS_MUI_UNIICON ${KESTRIN_ICO})
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer: makensis's default stub is 32-bit, which a 64-bit-only
# Windows (or Wine) cannot run.
# (makensis's -XTarget option would do, but CPack splits and rewrites it).
# packaging/windows/installer.nsh: those, the installer's version, the
# program closed before its files are replaced or removed, the
# installed-programs entry's size and silent uninstall command, no empty key
# left behind.
string(JOIN "\n" CPACK_NSIS_DEFINES "Target amd64-unicode"
  "!include '${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsh'")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "!insertmacro KESTRIN_CLOSE_RUNNING_PROGRAM")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro KESTRIN_WRITE_UNINSTALL_ENTRY")
string(JOIN "\n" CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro KESTRIN_CLOSE_RUNNING_PROGRAM"
  "!insertmacro KESTRIN_REMOVE_REGISTRY_KEYS")
