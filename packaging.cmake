# The Debian package: `cpack -G DEB` in a release build directory. Its runtime
# dependencies are derived from the executable's shared libraries.
set(CPACK_PACKAGE_NAME algebra-workbench)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Seed 1631b492 maintainers <maintainers@users.noreply.c-seed-1631b492.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school algebra workbench in Russian")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop workbench for school algebra, in Russian. Each command solves one kind of school\n\
problem: the quadratic equation and the equations that reduce to it, systems of two equations,\n\
inequalities, derivatives and small puzzles; or it plots a graph point by point. A replay mode\n\
runs a session from a script without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs and menus in Russian, like the rest of the window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
if(AW_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${AW_HOMEPAGE})
endif()

# What a Debian user looks for beside the program: the copyright in Debian's
# machine-readable format, and the worked example of the README.
set(AW_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(data/copyright.in copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${AW_DOC_DIR})
install(FILES docs/lesson.script DESTINATION ${AW_DOC_DIR}/examples)

include(CPack)
