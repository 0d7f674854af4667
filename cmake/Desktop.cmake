# What makes the installed editor a desktop program: a desktop entry that opens the state files,
# the icon drawn by tools/datagen in the usual sizes, an AppStream metainfo file and the MIME
# types of the emulators' states. Every file is named after the application id.

set(packaging ${PROJECT_SOURCE_DIR}/packaging)

# The install's data folder as its executable sees it, for the program's data lookup.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${ORVELINK_INSTALL_DATADIR}")
  set(ORVELINK_INSTALLED_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_DATADIR}/orvelink)
else()
  file(RELATIVE_PATH ORVELINK_INSTALLED_DATA_FROM_BIN /prefix/${CMAKE_INSTALL_BINDIR}
       /prefix/${ORVELINK_INSTALL_DATADIR})
endif()
set_source_files_properties(state/DataDirectory.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/src/core
  PROPERTIES COMPILE_DEFINITIONS "ORVELINK_INSTALLED_DATA_FROM_BIN=\"${ORVELINK_INSTALLED_DATA_FROM_BIN}\"")

target_compile_definitions(orvelink PRIVATE ORVELINK_APP_ID="${ORVELINK_APP_ID}")

# The window's icon comes from the same drawing (512 is for software centres only).
set(window_icon_files)
foreach(size ${ORVELINK_ICON_SIZES})
  if(size LESS_EQUAL 256)
    list(APPEND window_icon_files ${ORVELINK_ICONS_DIR}/icon${size}.png)
  endif()
endforeach()
qt_add_resources(orvelink orvelink_icons PREFIX /icons BASE ${ORVELINK_ICONS_DIR} FILES ${window_icon_files})

install(FILES ${packaging}/${ORVELINK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo names this version, and the home page when the build has one.
set(ORVELINK_METAINFO_HOMEPAGE "")
if(NOT ORVELINK_HOMEPAGE STREQUAL "")
  string(REPLACE "&" "&amp;" homepage_xml "${ORVELINK_HOMEPAGE}")
  string(REPLACE "'" "&apos;" homepage_xml "${homepage_xml}")
  set(ORVELINK_METAINFO_HOMEPAGE "  <url type=\"homepage\">${homepage_xml}</url>\n")
endif()
set(metainfo_file ${PROJECT_BINARY_DIR}/packaging/${ORVELINK_APP_ID}.metainfo.xml)
configure_file(${packaging}/${ORVELINK_APP_ID}.metainfo.xml.in ${metainfo_file} @ONLY)
install(FILES ${metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/${ORVELINK_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${ORVELINK_APP_ID}.xml)
foreach(size ${ORVELINK_ICON_SIZES})
  install(FILES ${ORVELINK_ICONS_DIR}/icon${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${ORVELINK_APP_ID}.png)
endforeach()

# The desktop learns of new MIME types and of the editor that opens them from two caches. A
# package build (DESTDIR set) leaves them to the package manager's own triggers.
install(CODE "set(orvelink_datadir \"${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    if(IS_ABSOLUTE "${orvelink_datadir}")
      set(orvelink_share "${orvelink_datadir}")
    else()
      set(orvelink_share "${CMAKE_INSTALL_PREFIX}/${orvelink_datadir}")
    endif()
    find_program(orvelink_update_mime update-mime-database)
    if(orvelink_update_mime)
      message(STATUS "Updating the MIME database: ${orvelink_share}/mime")
      # Its note about a folder outside the search path is noise for a user's prefix.
      execute_process(COMMAND "${orvelink_update_mime}" "${orvelink_share}/mime"
                      RESULT_VARIABLE orvelink_result OUTPUT_VARIABLE orvelink_output ERROR_VARIABLE orvelink_output)
      if(NOT orvelink_result EQUAL 0)
        message(WARNING "update-mime-database failed:\n${orvelink_output}")
      endif()
    endif()
    find_program(orvelink_update_desktop update-desktop-database)
    if(orvelink_update_desktop)
      message(STATUS "Updating the desktop entries' MIME cache: ${orvelink_share}/applications")
      execute_process(COMMAND "${orvelink_update_desktop}" -q "${orvelink_share}/applications"
                      RESULT_VARIABLE orvelink_result OUTPUT_VARIABLE orvelink_output ERROR_VARIABLE orvelink_output)
      if(NOT orvelink_result EQUAL 0)
        message(WARNING "update-desktop-database failed:\n${orvelink_output}")
      endif()
    endif()
  endif()
]])

if(ORVELINK_BUILD_TESTS)
  target_compile_definitions(DataDirectoryLookupTest
    PRIVATE ORVELINK_INSTALLED_DATA_FROM_BIN="${ORVELINK_INSTALLED_DATA_FROM_BIN}")
  # An install into a folder of the build holds every file in its place.
  add_test(NAME InstallLayout
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${PROJECT_BINARY_DIR}/install-test
                   -DAPP_ID=${ORVELINK_APP_ID} -DVERSION=${PROJECT_VERSION} -DBINDIR=${CMAKE_INSTALL_BINDIR} -DDATADIR=${CMAKE_INSTALL_DATADIR}
                   -DDATA_FROM_BIN=${ORVELINK_INSTALLED_DATA_FROM_BIN} "-DICON_SIZES=${ORVELINK_ICON_SIZES}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
  # The standard validators, when the machine has them.
  add_test(NAME DesktopEntryValid
           COMMAND ${CMAKE_COMMAND} -DTOOL=desktop-file-validate -DFILE=${packaging}/${ORVELINK_APP_ID}.desktop
                   -P ${PROJECT_SOURCE_DIR}/cmake/Validate.cmake)
  add_test(NAME MetainfoValid
           COMMAND ${CMAKE_COMMAND} -DTOOL=appstreamcli -DFILE=${metainfo_file}
                   -P ${PROJECT_SOURCE_DIR}/cmake/Validate.cmake)
  set_tests_properties(InstallLayout PROPERTIES TIMEOUT 300)
  set_tests_properties(DesktopEntryValid MetainfoValid PROPERTIES TIMEOUT 60 SKIP_REGULAR_EXPRESSION "SKIPPED: ")
endif()
