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
set(ZORVENKA_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zorvenka)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${ZORVENKA_DOC_DIR})

# Manual pages and the changelog go in compressed as Debian ships them: gzip -9, and -n so
# that the same text always gives the same bytes.
function(zorvenka_gzipped source compressed)
  get_filename_component(folder ${compressed} DIRECTORY)
  string(REGEX REPLACE "\\.gz$" "" plain ${compressed})
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND gzip -9nf ${plain}
    DEPENDS ${source} VERBATIM)
endfunction()
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
zorvenka_gzipped(${CMAKE_SOURCE_DIR}/packaging/changelog ${packaging_out}/changelog.Debian.gz)
install(FILES ${packaging_out}/changelog.Debian.gz DESTINATION ${ZORVENKA_DOC_DIR})
set(manual_pages zorvenka-report.1)
if(TARGET zorvenka)
  list(APPEND manual_pages zorvenka.1)
endif()
if(TARGET zorvenka-report-pdf)
  list(APPEND manual_pages zorvenka-report-pdf.1)
endif()
set(packaging_files ${packaging_out}/changelog.Debian.gz)
foreach(page IN LISTS manual_pages)
  zorvenka_gzipped(${CMAKE_SOURCE_DIR}/packaging/man/${page} ${packaging_out}/man/${page}.gz)
  install(FILES ${packaging_out}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  list(APPEND packaging_files ${packaging_out}/man/${page}.gz)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${packaging_files})

if(TARGET zorvenka)
  # Beside the report tool, where the tool looks for it.
  install(TARGETS zorvenka-report-pdf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS zorvenka RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/data/${ZORVENKA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/data/${ZORVENKA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The records' type, so that file managers open them with the window.
  install(FILES ${CMAKE_SOURCE_DIR}/data/${ZORVENKA_APP_ID}.mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ZORVENKA_APP_ID}.xml)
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
# The package's own revision: packaging/changelog's top entry names the same version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "Zorvenka developers")
set(CPACK_PACKAGE_CONTACT "Zorvenka developers <developers@zorvenka.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "payment schedule of a loan repaid in monthly periods")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zorvenka computes the payment schedule of one credit deal: payment dates,\ndays of use, principal, interest and totals, writes it as a report, keeps\ndeals as records and shows the full cost of credit. Its texts are Russian.\nzorvenka-report writes the same reports from saved records without a window.")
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
