# Library headers only, so that no edit in the project rebuilds everything.
set(PRALO_PRECOMPILED
  <algorithm> <array> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
  <memory> <numeric> <optional> <ranges> <set> <span> <string> <typeindex> <unordered_map> <unordered_set>
  <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <tsl/ordered_map.h>)

# pralo_precompile(<target> [further headers])
#
# No two precompiled headers are alike byte for byte. The .sum file, which names what went in, is what
# ccache hashes in their place.
function(pralo_precompile target)
  target_precompile_headers(${target} PRIVATE ${PRALO_PRECOMPILED} ${ARGN})
  set(inputs ${PRALO_PRECOMPILED} ${ARGN} ${fmt_VERSION} ${GTest_VERSION})
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum "${inputs}")
endfunction()
