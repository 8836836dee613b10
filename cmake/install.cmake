# Installation in the usual places and the Debian package of it.
include(GNUInstallDirs)

set(ZORVENKA_APP_ID org.zorvenka.Zorvenka)
set(ZORVENKA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zorvenka)

# An installed program finds its examples document from its own folder, wherever the prefix.
file(RELATIVE_PATH data_from_bin "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/zorvenka")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/data_folders.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "ZORVENKA_DATA_FROM_BIN=\"${data_from_bin}\"")

install(TARGETS zorvenka-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${examples_document} ${production_calendar} DESTINATION ${ZORVENKA_DATA_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zorvenka)

if(TARGET zorvenka)
  # Beside the report tool, where the tool looks for it.
  install(TARGETS zorvenka-report-pdf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS zorvenka RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/data/${ZORVENKA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/data/${ZORVENKA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  set(icon_svg ${CMAKE_SOURCE_DIR}/data/icons/${ZORVENKA_APP_ID}.svg)
  install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

  # The bitmap sizes of the icon theme, drawn from the one SVG.
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(icon_pngs)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${ZORVENKA_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
      DEPENDS ${icon_svg} VERBATIM)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    list(APPEND icon_pngs ${png})
  endforeach()
  add_custom_target(icons ALL DEPENDS ${icon_pngs})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvenka)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Zorvenka developers")
set(CPACK_PACKAGE_CONTACT "Zorvenka developers <zorvenka@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "payment schedule of a loan repaid in monthly periods")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "payment schedule of a loan repaid in monthly periods\n Zorvenka computes the payment schedule of one credit deal: payment dates,\n days of use, principal, interest and totals, writes it as a report, keeps\n deals as records and shows the full cost of credit. Its texts are Russian.\n zorvenka-report writes the same reports from saved records without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not name: the X11 and Wayland platform plugins, Qt's own Russian
# texts for the standard dialogs, the fonts the window is drawn with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2, fonts-dejavu-core")
# Hands the report and the examples document to the desktop's viewers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
