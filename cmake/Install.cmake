# What `cmake --install` puts under the prefix and `cpack -G DEB` packs: the program, its data
# laid out as the program folder, the desktop entry, the icons, the AppStream metadata and the
# man page. The program finds its data relative to itself (bin/../share/ordavin).
include(GNUInstallDirs)

install(TARGETS ordavin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(ORDAVIN_DATA_DEST ${CMAKE_INSTALL_DATADIR}/ordavin)
install(DIRECTORY ${ORDAVIN_RUN_DIR}/Battles ${ORDAVIN_RUN_DIR}/bmps ${ORDAVIN_RUN_DIR}/wavs ${ORDAVIN_RUN_DIR}/photos
        DESTINATION ${ORDAVIN_DATA_DEST})
install(FILES ${ORDAVIN_RUN_DIR}/OVTERRAIN.DEF "${ORDAVIN_RUN_DIR}/Ordavin Docs.pdf" DESTINATION ${ORDAVIN_DATA_DEST})

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${ORDAVIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${ORDAVIN_ICON_SIZES})
  install(FILES ${ORDAVIN_RUN_DIR}/icons/ordavin-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${ORDAVIN_APP_ID}.png)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/${ORDAVIN_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${ORDAVIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${ORDAVIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${PROJECT_SOURCE_DIR}/data/man/ordavin.6 ${CMAKE_BINARY_DIR}/ordavin.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/ordavin.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME ordavin)
set(CPACK_PACKAGE_VENDOR Ordavin)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turn-based operational wargame of the Eastern Front, 1944")
set(CPACK_PACKAGE_CONTACT "Ordavin developers <ordavin@ordavin.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Named rather than found by dpkg-shlibdeps, so that packing needs no more than CMake and dpkg-deb.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libssl3, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6multimedia6 (>= 6.4)")
include(CPack)
