# pralo_layer(<folder> [USES <layers below>] [WRAPS <libraries that only its sources see>])
#
# A static library of every source under <folder>. Its include path holds a link to that folder alone,
# so a layer that includes a header from above does not compile.
function(pralo_layer folder)
  cmake_parse_arguments(LAYER "" "" "USES;WRAPS" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  set(view ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(above ${view}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${above})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_WRAPS})
  pralo_precompile(${name})
endfunction()

# pralo_content(<target> <source folder> <folder under the build>)
function(pralo_content target source output)
  add_custom_target(${target} ALL
    COMMAND /usr/bin/python3 -B ${PROJECT_SOURCE_DIR}/tools/content/build.py
            ${PROJECT_SOURCE_DIR}/${source} ${PROJECT_BINARY_DIR}/${output}
    COMMENT "Building ${source}"
    VERBATIM)
endfunction()
