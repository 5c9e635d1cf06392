# A fresh assetgen run into OUT: nothing left from an earlier run may pass for its output.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${ASSETGEN} --out ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "assetgen --out ${OUT} failed: ${result}")
endif()
