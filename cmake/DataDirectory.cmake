# The data directory PkMnPics and the pictures the windows carry are drawn by a tool at build
# time (tools/CMakeLists.txt builds it), so the repository holds no binary artwork. The tool
# runs again only when it changes.

set(ORVELINK_DATA_DIR ${ORVELINK_RUNTIME_DIR}/PkMnPics)
set(ORVELINK_WINDOW_PICTURES_DIR ${PROJECT_BINARY_DIR}/generated/pictures)
# The program's icon, for the desktop and the window (cmake/Desktop.cmake).
set(ORVELINK_ICONS_DIR ${PROJECT_BINARY_DIR}/generated/icons)
set(ORVELINK_ICON_SIZES 16 24 32 48 64 128 256 512)

set(ORVELINK_WINDOW_PICTURES persotype0.gif persotype1.gif persotype2.gif perso.gif perso1.gif money.gif
    decorations.jpg professor.gif bubblepointer.gif about.bmp)
foreach(k RANGE 1 8)
  list(APPEND ORVELINK_WINDOW_PICTURES badge${k}.gif)
endforeach()
foreach(k 01 02 03 04 05 06 07 08 09 10 11 12)
  list(APPEND ORVELINK_WINDOW_PICTURES ribbon${k}.gif)
endforeach()
foreach(k 00 01 02 03 04 05 06 07 08 09 10)
  list(APPEND ORVELINK_WINDOW_PICTURES ball${k}.gif)
endforeach()
list(TRANSFORM ORVELINK_WINDOW_PICTURES PREPEND ${ORVELINK_WINDOW_PICTURES_DIR}/
     OUTPUT_VARIABLE window_picture_files)
set(icon_files)
foreach(size ${ORVELINK_ICON_SIZES})
  list(APPEND icon_files ${ORVELINK_ICONS_DIR}/icon${size}.png)
endforeach()

# The data directory holds some four hundred files; a stamp stands for them.
set(data_stamp ${PROJECT_BINARY_DIR}/generated/PkMnPics.stamp)
add_custom_command(
  OUTPUT ${data_stamp} ${window_picture_files} ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:orvelink_datagen> ${ORVELINK_DATA_DIR} ${ORVELINK_WINDOW_PICTURES_DIR} ${ORVELINK_ICONS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${data_stamp}
  DEPENDS orvelink_datagen
  COMMENT "Drawing the pictures and writing the Feebas tile file"
  VERBATIM)
add_custom_target(orvelink_data ALL DEPENDS ${data_stamp} ${window_picture_files} ${icon_files})
add_dependencies(orvelink orvelink_data)

# The windows load these as ":/pictures/<name>".
qt_add_resources(orvelink_ui orvelink_pictures
  PREFIX /pictures
  BASE ${ORVELINK_WINDOW_PICTURES_DIR}
  FILES ${window_picture_files}
  OUTPUT_TARGETS picture_resource_targets)
# Every target that compiles the resources waits for the drawing, so the tool never runs twice
# at once for the same files. Qt runs rcc from a target of its own: the object library that
# compiles rcc's output (and its code generator, which holds the same rule) waits for it too,
# rather than run rcc again while the first run writes the file.
foreach(target orvelink_ui ${picture_resource_targets})
  add_dependencies(${target} orvelink_data)
  if(TARGET orvelink_ui_orvelink_pictures AND NOT target STREQUAL "orvelink_ui")
    add_dependencies(${target} orvelink_ui_orvelink_pictures)
  endif()
endforeach()

install(DIRECTORY ${ORVELINK_DATA_DIR} DESTINATION ${ORVELINK_INSTALL_DATADIR})

# A demonstration state beside the program (in the data folder of an install), for trying the
# editor at once.
set(ORVELINK_DEMO_STATE ${ORVELINK_RUNTIME_DIR}/demo-rubis.sgm)
set(ORVELINK_DEMO_SAVE ${ORVELINK_RUNTIME_DIR}/demo-rubis.sav)
add_custom_command(
  OUTPUT ${ORVELINK_DEMO_STATE} ${ORVELINK_DEMO_SAVE}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:orvelink_demogen> ${ORVELINK_DEMO_STATE} ${ORVELINK_DEMO_SAVE}
  DEPENDS orvelink_demogen
  COMMENT "Writing the demonstration state demo-rubis.sgm and its battery save demo-rubis.sav"
  VERBATIM)
add_custom_target(orvelink_demo ALL DEPENDS ${ORVELINK_DEMO_STATE} ${ORVELINK_DEMO_SAVE})
add_dependencies(orvelink orvelink_demo)
install(FILES ${ORVELINK_DEMO_STATE} ${ORVELINK_DEMO_SAVE} DESTINATION ${ORVELINK_INSTALL_DATADIR})
