# Installation as a desktop program (GNU layout) and the Debian package.
# One application id names the launcher, the AppStream component, the icon and
# the window's desktop file name; the files in dist/ carry it in their names.
include(GNUInstallDirs)

set(ORVA_DIST_DIR ${CMAKE_SOURCE_DIR}/dist)
set(ORVA_DESKTOP_FILE ${ORVA_DIST_DIR}/${ORVA_APP_ID}.desktop)
set(ORVA_METAINFO_FILE ${ORVA_DIST_DIR}/${ORVA_APP_ID}.metainfo.xml)
set(ORVA_MIME_FILE ${ORVA_DIST_DIR}/${ORVA_APP_ID}-mime.xml)
set(ORVA_MIME_TYPE "application/x-orva-flo")
# The icon name the desktop derives from the MIME type when the XML names none.
string(REPLACE "/" "-" ORVA_MIME_ICON ${ORVA_MIME_TYPE})
foreach(dist_file IN ITEMS ${ORVA_DESKTOP_FILE} ${ORVA_METAINFO_FILE} ${ORVA_MIME_FILE})
    if(NOT EXISTS ${dist_file})
        message(FATAL_ERROR "ORVA_APP_ID is '${ORVA_APP_ID}' but ${dist_file} is missing: "
                            "the files in dist/ are named after the application id.")
    endif()
endforeach()

install(TARGETS ${ORVA_EXECUTABLE} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Loaded by the program the first time it prints.
install(TARGETS orva_printing_module LIBRARY DESTINATION ${ORVA_PRINTING_INSTALL_DIR})

install(FILES ${ORVA_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVA_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORVA_MIME_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ORVA_APP_ID}.xml)

set(ORVA_ICON_DIR ${CMAKE_SOURCE_DIR}/resources/icons)
set(ORVA_HICOLOR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${ORVA_ICON_DIR}/app.svg DESTINATION ${ORVA_HICOLOR}/scalable/apps RENAME ${ORVA_APP_ID}.svg)
install(FILES ${ORVA_ICON_DIR}/flo-document.svg DESTINATION ${ORVA_HICOLOR}/scalable/mimetypes
        RENAME ${ORVA_MIME_ICON}.svg)
# Every bitmap size the icon script draws, for panels, menus, title bars and
# launchers at one and two device pixels per pixel.
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    install(FILES ${ORVA_ICON_DIR}/app-${size}.png DESTINATION ${ORVA_HICOLOR}/${size}x${size}/apps
            RENAME ${ORVA_APP_ID}.png)
    install(FILES ${ORVA_ICON_DIR}/flo-document-${size}.png DESTINATION ${ORVA_HICOLOR}/${size}x${size}/mimetypes
            RENAME ${ORVA_MIME_ICON}.png)
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ORVA_EXECUTABLE}
        RENAME copyright)

# The manual page and the package's changelog, compressed as Debian ships them
# (-n: no name or time stamp, so the same source gives the same bytes).
set(ORVA_MAN_PAGE ${ORVA_DIST_DIR}/${ORVA_EXECUTABLE}.1)
set(ORVA_COMPRESSED_DOCS ${CMAKE_BINARY_DIR}/dist/${ORVA_EXECUTABLE}.1.gz ${CMAKE_BINARY_DIR}/dist/changelog.gz)
add_custom_command(OUTPUT ${ORVA_COMPRESSED_DOCS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
    COMMAND gzip -9n -c ${ORVA_MAN_PAGE} > ${CMAKE_BINARY_DIR}/dist/${ORVA_EXECUTABLE}.1.gz
    COMMAND gzip -9n -c ${ORVA_DIST_DIR}/changelog > ${CMAKE_BINARY_DIR}/dist/changelog.gz
    DEPENDS ${ORVA_MAN_PAGE} ${ORVA_DIST_DIR}/changelog
    COMMENT "Compressing the manual page and the changelog")
add_custom_target(orva_compressed_docs ALL DEPENDS ${ORVA_COMPRESSED_DOCS})
install(FILES ${CMAKE_BINARY_DIR}/dist/${ORVA_EXECUTABLE}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The version has no Debian revision, so the package is native and its
# changelog is changelog.gz.
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ORVA_EXECUTABLE})

# Debian package: cpack -G DEB in the build directory. The desktop, MIME and
# icon caches are refreshed by the triggers of the packages that own them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ORVA_EXECUTABLE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lunevale")
set(CPACK_PACKAGE_CONTACT "Lunevale <support@lunevale.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flower astrology reading for your sun sign")
# One line of the control file each, at most 80 characters with the leading space.
set(CPACK_PACKAGE_DESCRIPTION
    "Type a name and pick a date of birth to get the flower astrology report for"
    "the sun sign: its lucky flowers and plants, a text about them, the positive"
    "and negative traits of the sign and a picture of its flower. The report can"
    "be printed, or saved as a small .flo file and opened again later.")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.lunevale.example/zudadoror/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lunevale <support@lunevale.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The printing module is no library for the linker: with the multiarch library
# folder (an install prefix of /usr at configure time, as the default preset
# sets) CPack adds no ldconfig calls for it. Warn where that does not hold.
if(NOT ORVA_PRINTING_INSTALL_DIR MATCHES "/${CMAKE_LIBRARY_ARCHITECTURE}/" AND CMAKE_LIBRARY_ARCHITECTURE)
    message(STATUS "The Debian package will call ldconfig for the printing module in ${ORVA_PRINTING_INSTALL_DIR}; "
                   "configure with CMAKE_INSTALL_PREFIX=/usr for a lintian-clean package.")
endif()
# The layouts' fonts are mapped to DejaVu Sans at start-up.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
