# SPDX-License-Identifier: MIT
# The Windows installer (NSIS) and the portable zip: the program in one folder
# with everything it needs beside it, so that it runs on a Windows with
# nothing else installed: Qt's DLLs, the windows platform plugin, the style
# plugin, Qt's Russian translation (the entry's context menu), the MinGW
# runtime, and a qt.conf that makes Qt look in that folder.
#   cpack -G "NSIS;ZIP"  ->  kestrin2009-<version>-win64.exe and .zip
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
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
  endforeach()
endif()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kestrin2009)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kestrin2009)
# The Start menu's shortcut: the program, with its own icon (MAINICON).
set(CPACK_PACKAGE_EXECUTABLES kestrin2009 Kestrin2009)
set(CPACK_NSIS_DISPLAY_NAME Kestrin2009)
set(CPACK_NSIS_PACKAGE_NAME Kestrin2009)
set(CPACK_NSIS_INSTALLED_ICON_NAME kestrin2009.exe)
set(CPACK_NSIS_MUI_ICON ${KESTRIN_ICO})
set(CPACK_NSIS_MUI_UNIICON ${KESTRIN_ICO})
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer: makensis's default stub is 32-bit, which a 64-bit-only
# Windows (or Wine) cannot run.
# (makensis's -XTarget option would do, but CPack splits and rewrites it).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
