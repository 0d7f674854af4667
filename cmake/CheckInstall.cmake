# Installs the build into a fresh prefix and checks that every file is in its place and that the
# desktop files agree with each other.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=0.90 -DBINDIR=bin -DDATADIR=share
#         -DDATA_FROM_BIN=../share/orvelink -DICON_SIZES="16;32;..." -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(faults)
macro(fault text)
  list(APPEND faults "${text}")
endmacro()

set(share ${PREFIX}/${DATADIR})
set(data ${share}/orvelink)
set(expected
    ${PREFIX}/${BINDIR}/orvelink
    ${data}/Orvelink.mhf
    ${data}/Orvelink_en.mhf
    ${data}/demo-rubis.sgm
    ${data}/PkMnPics/025.gif
    ${data}/PkMnPics/Unown/A.gif
    ${data}/PkMnPics/Feebas/Hinbasu.sid
    ${share}/applications/${APP_ID}.desktop
    ${share}/metainfo/${APP_ID}.metainfo.xml
    ${share}/mime/packages/${APP_ID}.xml)
foreach(size ${ICON_SIZES})
  list(APPEND expected ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${file} OR IS_DIRECTORY ${file})
    fault("missing: ${file}")
  endif()
endforeach()

# Only the standard folders at the prefix's root: nothing is left where the old layout put it.
file(GLOB top RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT top)
set(folders ${BINDIR} ${DATADIR})
list(SORT folders)
if(NOT top STREQUAL folders)
  fault("the prefix holds '${top}', expected '${folders}'")
endif()

# The program looks for its data there, relative to its own folder.
get_filename_component(seen ${PREFIX}/${BINDIR}/${DATA_FROM_BIN} ABSOLUTE)
if(NOT IS_DIRECTORY ${seen}/PkMnPics OR NOT EXISTS ${seen}/Orvelink.mhf)
  fault("the program looks for its data in ${seen}, which does not hold it")
endif()

# Each icon is a PNG as large as its folder says (width and height follow the signature and
# the IHDR header, at byte 16).
foreach(size ${ICON_SIZES})
  set(icon ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(EXISTS ${icon})
    file(READ ${icon} head LIMIT 24 HEX)
    math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" hex_size ${hex_size})
    string(LENGTH ${hex_size} digits)
    while(digits LESS 8)
      string(PREPEND hex_size 0)
      math(EXPR digits "${digits} + 1")
    endwhile()
    string(TOLOWER "89504e470d0a1a0a0000000d49484452${hex_size}${hex_size}" want)
    if(NOT head STREQUAL want)
      fault("${icon} is no ${size} by ${size} PNG (starts ${head})")
    endif()
  endif()
endforeach()

# The desktop entry, the metainfo and the MIME package name the same things.
if(EXISTS ${share}/applications/${APP_ID}.desktop AND EXISTS ${share}/metainfo/${APP_ID}.metainfo.xml
   AND EXISTS ${share}/mime/packages/${APP_ID}.xml)
  file(READ ${share}/applications/${APP_ID}.desktop desktop)
  file(READ ${share}/metainfo/${APP_ID}.metainfo.xml metainfo)
  file(READ ${share}/mime/packages/${APP_ID}.xml mime)
  foreach(line "Exec=orvelink %f" "Icon=${APP_ID}"
               "MimeType=application/x-vbam-savestate;application/x-mgba-savestate;")
    string(FIND "${desktop}" "\n${line}\n" at)
    if(at LESS 0)
      fault("the desktop entry lacks the line '${line}'")
    endif()
  endforeach()
  foreach(text "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
               "<binary>orvelink</binary>" "<release version=\"${VERSION}\" ")
    string(FIND "${metainfo}" "${text}" at)
    if(at LESS 0)
      fault("the metainfo lacks '${text}'")
    endif()
  endforeach()
  set(globs "application/x-vbam-savestate:*.sgm")
  foreach(k RANGE 0 9)
    list(APPEND globs "application/x-mgba-savestate:*.ss${k}")
  endforeach()
  foreach(entry ${globs})
    string(REGEX MATCH "^[^:]+" type "${entry}")
    string(REGEX REPLACE "^[^:]+:" "" pattern "${entry}")
    string(FIND "${mime}" "<mime-type type=\"${type}\">" at)
    string(FIND "${mime}" "<glob pattern=\"${pattern}\"/>" at_glob)
    if(at LESS 0 OR at_glob LESS 0)
      fault("the MIME package lacks ${type} or its pattern ${pattern}")
    endif()
  endforeach()
  # Where the install built the MIME database, the types are in it.
  if(EXISTS ${share}/mime/globs2)
    file(READ ${share}/mime/globs2 database)
    foreach(entry ${globs})
      string(FIND "${database}" ":${entry}\n" at)
      if(at LESS 0)
        fault("the MIME database built at install lacks ${entry}")
      endif()
    endforeach()
  endif()
endif()

# The metainfo as software centres read it from the installed tree: its desktop entry and icon
# found beside it.
find_program(appstreamcli appstreamcli)
if(appstreamcli)
  execute_process(COMMAND ${appstreamcli} validate-tree --no-net ${PREFIX}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    fault("appstreamcli validate-tree refuses the install:\n${output}")
  endif()
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "install to ${PREFIX}:\n  ${text}")
endif()
message(STATUS "install to ${PREFIX}: every file in its place")
