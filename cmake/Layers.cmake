# One library target per folder of the architecture. A layer is a static library of the .cpp
# files in its own folder (a file added to the folder joins it at the next build) and links the
# layers below it only; what a layer does not link it cannot include by accident, and the
# `layers` test checks the includes themselves.
#
#   zelkora_layer(<target> PUBLIC <layers it exposes> PRIVATE <layers it only uses>
#                 [EXCLUDE <files of the folder that belong to a program instead>])
#
# A folder without sources yet gives an interface target, so layers above can name it already.
function(zelkora_layer name)
  cmake_parse_arguments(L "" "" "PUBLIC;PRIVATE;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(file IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_PUBLIC} ${L_PRIVATE})
  endif()
endfunction()
