# How a folder under src/ or tests/ becomes a target.

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <unordered_map> <variant> <vector>
    <glm/common.hpp> <glm/geometric.hpp> <glm/mat4x4.hpp> <glm/ext/quaternion_float.hpp>)

# The source files under root/folder, without those of the libraries that lie inside it.
function(collect_sources result root folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/${folder}/*.cpp)
    foreach(other IN LISTS GAME_LIBRARIES)
        if(other MATCHES "^${folder}/")
            list(FILTER sources EXCLUDE REGEX "/${other}/")
        endif()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The target of src/folder: "ui/race" becomes ui_race. "debug" is a word of target_link_libraries, so that folder's
# target is debug_library.
function(game_target_name result folder)
    string(REPLACE / _ name ${folder})
    if(name STREQUAL debug)
        set(name debug_library)
    endif()
    set(${result} ${name} PARENT_SCOPE)
endfunction()

# Makes the library of src/folder on top of the one made before it.
function(add_game_library folder)
    game_target_name(name ${folder})
    collect_sources(sources ${PROJECT_SOURCE_DIR}/src ${folder})
    list(FILTER sources EXCLUDE REGEX "/src/app/main.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${TOP_LIBRARY})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    set(TOP_LIBRARY ${name} PARENT_SCOPE)
endfunction()
