# Runs a standard validator on one of the desktop files; says "SKIPPED" when it is not installed.
#   cmake -DTOOL=desktop-file-validate|appstreamcli -DFILE=<file> -P Validate.cmake
find_program(validator ${TOOL})
if(NOT validator)
  message("SKIPPED: ${TOOL} is not installed (tools/install-deps installs it)")
else()
  if(TOOL STREQUAL "appstreamcli")
    # Offline: the build machines have no network.
    set(command ${validator} validate --no-net --explain ${FILE})
  else()
    set(command ${validator} ${FILE})
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message("${output}")
  # desktop-file-validate reports its warnings with a success status; they count as faults too.
  if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[^\n]*: (error|warning): ")
    message(FATAL_ERROR "${TOOL} finds faults in ${FILE}")
  endif()
endif()
