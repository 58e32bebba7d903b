# One layer of the game as a static library: the sources directly in FOLDERS and everything under TREES.
# A layer links only what it USES, so a test program that links the layer and nothing above it cannot link a call
# from it that points upward.
function(fobby_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;TREES;USES")
    set(sources)
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(tree IN LISTS arg_TREES)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${tree}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()
