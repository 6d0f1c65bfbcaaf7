# Half of a typical file's compile time goes into reading the same library headers. None of our own are listed, so
# that changing one still rebuilds only the files that include it.
set(commonHeaders
    <algorithm> <any> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>
    <nlohmann/json_fwd.hpp>)

# orbek_precompile(<target> [<further headers...>])
function(orbek_precompile target)
    if(ORBEK_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} PRIVATE ${commonHeaders} ${ARGN})
        # With the headers precompiled, the false alarm of GCC bug 105651 comes under a second name.
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>)
    endif()
endfunction()

# Otherwise ccache passes over every file that uses a precompiled header, or preprocesses it a second time.
if(ORBEK_PRECOMPILE_HEADERS AND CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
