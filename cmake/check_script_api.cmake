# cmake -DKVAPI=kvapi [-DEMULATOR="qemu-arm -L root"] -DDOCUMENT=docs/script-api.md -P check_script_api.cmake
#
# Fails when the document differs from what the registration lists now give.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulator} ${KVAPI} OUTPUT_VARIABLE current RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kvapi failed with status ${status}")
endif()
file(READ ${DOCUMENT} kept)
if(NOT current STREQUAL kept)
  message(FATAL_ERROR "docs/script-api.md is stale: run scripts/api-doc and commit the result")
endif()
