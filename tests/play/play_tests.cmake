# Every tests/play/<label>/<name>.drive is the CTest case play.<label>.<name>. It runs in a folder of its own,
# <build>/play/<label>/<name>, where its saves and screenshots stay for a look afterwards.
file(GLOB scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*/*.drive)
foreach(script IN LISTS scripts)
  cmake_path(GET script PARENT_PATH label)
  cmake_path(GET script STEM name)
  add_test(NAME play.${label}.${name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/run ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_LIST_DIR}/${script})
  set_tests_properties(play.${label}.${name} PROPERTIES LABELS ${label} TIMEOUT 900)
endforeach()
