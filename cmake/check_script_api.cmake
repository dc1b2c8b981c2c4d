# cmake -DKVAPI=kvapi -DDOCUMENT=docs/script-api.md -P check_script_api.cmake
#
# Fails when the document differs from what the registration lists now give.
execute_process(COMMAND ${KVAPI} OUTPUT_VARIABLE current RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kvapi failed with status ${status}")
endif()
file(READ ${DOCUMENT} kept)
if(NOT current STREQUAL kept)
  message(FATAL_ERROR "docs/script-api.md is stale: run scripts/api-doc and commit the result")
endif()
