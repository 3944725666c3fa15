# Files that lie beside the program in the runnable tree (<build>/bin).
#
#   zelkora_copy_to_program(<target> <folder below bin, or "."> <files...>)
#
# copies each file unchanged (when it changed) and makes <target>, built with everything, stand
# for them, so that programs and tests that read them can depend on it.
function(zelkora_copy_to_program target folder)
  set(outputs)
  foreach(file IN LISTS ARGN)
    get_filename_component(name ${file} NAME)
    set(output ${ZELKORA_BIN_DIR}/${folder}/${name})
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELKORA_BIN_DIR}/${folder}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${output}
      DEPENDS ${file}
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
