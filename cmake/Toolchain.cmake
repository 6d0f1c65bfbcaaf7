set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wsuggest-override -Werror)
# The balance formulas are defined in 32-bit floats, one rounding per operation.
add_compile_options(-ffp-contract=off)

# GCC 12's leak checker guesses the extent of a library's dynamic thread-local block from the bytes in front of it. When
# the guess is wrong, as it is for about one block in 256 under the address sanitizer, its tracer crashes at exit and a
# passing program exits with an error. The one such block on the game's thread is the OpenGL driver's code generator's,
# which the driver loads late. Loaded with the program instead, its thread-local data sits in the static block.
function(orbek_load_code_generator_at_start)
    find_file(ORBEK_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
    find_program(ORBEK_READELF NAMES readelf)
    if(NOT ORBEK_GL_DRIVER OR NOT ORBEK_READELF)
        return()
    endif()
    execute_process(COMMAND ${ORBEK_READELF} --dynamic ${ORBEK_GL_DRIVER} OUTPUT_VARIABLE dynamic ERROR_QUIET)
    if(NOT dynamic MATCHES "\\(NEEDED\\)[^[]*\\[(libLLVM[^]]*)\\]")
        return()
    endif()
    find_library(ORBEK_GL_CODE_GENERATOR NAMES ${CMAKE_MATCH_1})
    if(ORBEK_GL_CODE_GENERATOR)
        link_libraries(-Wl,--push-state,--no-as-needed ${ORBEK_GL_CODE_GENERATOR} -Wl,--pop-state)
    endif()
endfunction()

if(ORBEK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The instrumentation makes GCC see faults in the standard library that are not there.
    add_compile_options(-Wno-maybe-uninitialized)
    add_library(orbek_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
    link_libraries(orbek_sanitizer_defaults)
    orbek_load_code_generator_at_start()
endif()

# GCC 12 reports overlapping copies in plain std::string concatenation (GCC bug 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict)
endif()

# Lets a crash report name the functions on the stack.
add_link_options(-rdynamic)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
