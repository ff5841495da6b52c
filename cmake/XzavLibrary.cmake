# xzav_library(NAME [DEPENDS lib...] [SOURCES extra...])
# One static library per folder, built from every .cpp/.c file in the folder plus any extra
# (generated) sources. A folder without sources yet becomes an interface library so that the
# layers above can already name it.
# Each library publishes only its own header folder, include/<name>: a library reaches the
# headers of another only by linking it, and the layers link downwards only, so an include of a
# header from a layer above does not compile.
function(xzav_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  list(APPEND srcs ${ARG_SOURCES})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/include/${name} ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/include/${name})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()
