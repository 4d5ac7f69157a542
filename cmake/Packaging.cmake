# What an installation holds besides the program, the menu entry and the scalable icon (those are
# installed with the program in src/CMakeLists.txt), and the Debian package made of it:
#   cpack -G DEB  ->  tamsel-quillon_<version>_amd64.deb   (scripts/package.sh does it all)
include(GNUInstallDirs)

set(TQ_HOMEPAGE "https://github.com/tamselquillon/tamsel-quillon")
set(TQ_DATA ${PROJECT_SOURCE_DIR}/data)
set(TQ_GENERATED ${PROJECT_BINARY_DIR}/data)
set(TQ_METAINFO io.github.tamselquillon.TamselQuillon.metainfo.xml)

# The AppStream description and the manual page carry the version.
configure_file(${TQ_DATA}/${TQ_METAINFO}.in ${TQ_GENERATED}/${TQ_METAINFO} @ONLY)
configure_file(${TQ_DATA}/tamsel-quillon.1.in ${TQ_GENERATED}/tamsel-quillon.1 @ONLY)
install(FILES ${TQ_GENERATED}/${TQ_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian keeps manual pages compressed; -n leaves the time out so the package is reproducible.
find_program(TQ_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${TQ_GENERATED}/tamsel-quillon.1.gz
    COMMAND ${TQ_GZIP} -9n -c ${TQ_GENERATED}/tamsel-quillon.1 > ${TQ_GENERATED}/tamsel-quillon.1.gz
    DEPENDS ${TQ_GENERATED}/tamsel-quillon.1 VERBATIM)

# The icon in the fixed sizes of the hicolor theme, drawn from the SVG at build time.
set(TQ_ICON_SIZES 16 22 24 32 48 64 128 256)
find_program(TQ_RSVG_CONVERT rsvg-convert)
set(tq_data_outputs ${TQ_GENERATED}/tamsel-quillon.1.gz)
if(TQ_RSVG_CONVERT)
    foreach(size IN LISTS TQ_ICON_SIZES)
        set(png ${TQ_GENERATED}/icons/${size}x${size}/tamsel-quillon.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${TQ_GENERATED}/icons/${size}x${size}
            COMMAND ${TQ_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${TQ_DATA}/tamsel-quillon.svg
            DEPENDS ${TQ_DATA}/tamsel-quillon.svg VERBATIM)
        list(APPEND tq_data_outputs ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
else()
    message(WARNING "rsvg-convert (librsvg2-bin) not found: the installation gets the SVG icon only")
endif()
add_custom_target(tq_data ALL DEPENDS ${tq_data_outputs})
install(FILES ${TQ_GENERATED}/tamsel-quillon.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME tamsel-quillon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tamsel Quillon")
set(CPACK_PACKAGE_CONTACT "Tamsel Quillon maintainers <maintainers@tamselquillon.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classic two-pane file manager")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A fast, classic desktop file manager: a folder tree with the drives and zip archives on the "
    "left, a report-view file list on the right; file commands, zip packing and unpacking, a "
    "finder and an image viewer. It can be the desktop's default file manager and answers other "
    "programs' show-in-folder requests (org.freedesktop.FileManager1).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TQ_HOMEPAGE})
# Library dependencies come from dpkg-shlibdeps; these are what the program loads or runs
# without linking it: Qt's display plugins and SVG icon loader, the MIME database and icon theme,
# and gio for opening documents in their programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, shared-mime-info, hicolor-icon-theme")
# Qt's own translations turn its standard buttons into the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libglib2.0-bin | xdg-utils, adwaita-icon-theme, qt6-translations-l10n")
include(CPack)
