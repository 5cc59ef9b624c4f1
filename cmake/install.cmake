# What `cmake --install` puts in place, and the Debian package CPack makes of it:
#   bin/vkt, bin/vkt-cli, bin/vkt-sim
#   share/applications/vkt.desktop, the icon in the hicolor theme (SVG and PNG sizes)
#   share/man/man1/vkt-cli.1, vkt-sim.1
include(GNUInstallDirs)

install(TARGETS vkt vkt-cli vkt-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/vkt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/icons/vkt.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES packaging/icons/hicolor/${size}x${size}/apps/vkt.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES packaging/man/vkt-cli.1 packaging/man/vkt-sim.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vkt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VKT")
set(CPACK_PACKAGE_CONTACT "VKT Software <support@vkt.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration and recorded data of the VKT recorder")
set(CPACK_PACKAGE_DESCRIPTION
    "VKT Software reads and writes the configuration of the VKT recorder over a serial port or\
 TCP, downloads or imports its recorded frames, decodes them by projects, and shows, charts\
 and exports them. It comes with vkt-cli, the same core without windows, and vkt-sim, a\
 recorder simulator for tests and training.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows need Qt's platform plugins, which no binary links directly.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
