# SPDX-License-Identifier: MIT
# The Debian package (cpack), with what Debian asks of every package besides
# the program: its copyright file (machine-readable), its changelog, no
# compiler notes in the binary, and xz-compressed members. tools/build-deb
# builds it with Debian's compiler flags and reproducible times; debian/ is
# the same package as a source package, and both give the same files.
set(CPACK_GENERATOR DEB)
# The Debian revision of debian/changelog.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_CONTACT "Kestrin2009 developers <developers@kestrin2009.org>")
# The extended description, one string per line.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Kestrin2009 shows ch(nx), sh(nx), th(nx) and cth(nx), for n from 1 to 20,"
  "expanded by the addition theorems: ch(nx) and sh(nx) as sums of products"
  "of powers of ch x and sh x, th(nx) and cth(nx) as fractions in powers of"
  "th x and cth x, every term with its binomial coefficient."
  "Its own typesetter draws each formula with raised exponents, large"
  "multiplication dots and a fraction bar. The window's captions are in"
  "Russian.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin and the face the layout was measured with (Liberation
# Sans, Arial's metrics) are needed at run time but not linked; another face
# would do but for the layout: a minimal system already has DejaVu Sans, and
# with it as an alternative Liberation never came. Liberation 2 is
# fonts-liberation2 on Debian 12 and fonts-liberation from Debian 13 on
# (where fonts-liberation2 is only a transitional package); Debian 12's
# fonts-liberation is Liberation 1, of other metrics. Qt's Wayland platform
# lets the program run natively in a Wayland session. Qt's translations
# (13 MB) only put the entry's context menu into Russian: recommended.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation (>= 1:2) | fonts-liberation2, fonts-texgyre-math")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(GNUInstallDirs)
# The copyright and the changelog go into cpack's package only (the
# component debian_docs, left out of a plain install): in the source
# package's build debhelper installs them itself.
set(KESTRIN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
install(FILES debian/copyright DESTINATION ${KESTRIN_DOC_DIR} COMPONENT debian_docs EXCLUDE_FROM_ALL)
kestrin_install_gzipped(debian/changelog ${KESTRIN_DOC_DIR} NAME changelog.Debian
  COMPONENT debian_docs EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian_docs;/")
# A stripped program keeps the compilers' notes (.comment) unless they are
# taken out as dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:kestrin2009>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
