# SPDX-License-Identifier: MIT
# The font the formulas beyond the main window's area are set in: TeX Gyre
# Termes Math, an OpenType font with a MATH table, from Debian's
# fonts-texgyre-math. The program looks for it at run time in fonts/ beside
# itself (where the Windows packages carry it), then under the XDG data
# folders, where the Debian package puts it. The main window works without
# it, so a build without it only says what to install.
#   KESTRIN_MATH_FONT                  the font file, or KESTRIN_MATH_FONT-NOTFOUND
#   kestrin_math_font_beside(<folder>) on Windows, copies it to <folder>/fonts,
#                                      for the programs built there
set(KESTRIN_MATH_FONT_NAME texgyretermes-math.otf)
set(data_home "$ENV{XDG_DATA_HOME}")
if(data_home STREQUAL "")
  set(data_home "$ENV{HOME}/.local/share")
endif()
set(data_dirs "$ENV{XDG_DATA_DIRS}")
if(data_dirs STREQUAL "")
  set(data_dirs /usr/local/share:/usr/share)
endif()
string(REPLACE ":" ";" data_dirs "${data_home}:${data_dirs}")
# The build machine's own file, for a cross-build too: not under the target's root.
find_file(KESTRIN_MATH_FONT ${KESTRIN_MATH_FONT_NAME} PATHS ${data_dirs}
  PATH_SUFFIXES texmf/fonts/opentype/public/tex-gyre-math NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(KESTRIN_MATH_FONT)
  message(STATUS "Formula font: ${KESTRIN_MATH_FONT}")
else()
  string(REPLACE ";" ", " searched "${data_dirs}")
  message(WARNING "The formula font ${KESTRIN_MATH_FONT_NAME} (TeX Gyre Termes Math) is not "
    "under texmf/fonts/opentype/public/tex-gyre-math in ${searched}: the enlarged view, the "
    "derivation and the copied pictures need it. Install Debian's package fonts-texgyre-math "
    "(tools/install-deps does) and configure again.")
endif()
unset(data_home)
unset(data_dirs)
unset(searched)

function(kestrin_math_font_beside folder)
  if(WIN32 AND KESTRIN_MATH_FONT)
    configure_file(${KESTRIN_MATH_FONT} ${folder}/fonts/${KESTRIN_MATH_FONT_NAME} COPYONLY)
  endif()
endfunction()
