# SPDX-License-Identifier: MIT
# The Windows installer (NSIS) and the portable zip: the program in one folder
# with everything it needs beside it, so that it runs on a Windows with
# nothing else installed: Qt's DLLs, the windows platform plugin, the style
# plugin, Qt's Russian translation (the entry's context menu), the MinGW
# runtime, and a qt.conf that makes Qt look in that folder; and the licence.
#   cpack -G "NSIS;ZIP"  ->  kestrin2009-<version>-win64.exe and .zip
# KESTRIN_SHIPPED_DLLS: the DLLs copied in, as installed (stripped below).
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
set(KESTRIN_SHIPPED_DLLS $<TARGET_FILE_NAME:Qt6::Core> $<TARGET_FILE_NAME:Qt6::Gui>
  $<TARGET_FILE_NAME:Qt6::Widgets> platforms/$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>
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
# The licence travels with every copy; Windows opens a .txt file.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/package/LICENSE.txt COPYONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/LICENSE.txt DESTINATION .)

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
