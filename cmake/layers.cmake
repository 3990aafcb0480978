# add_layer(<target> <folder under src>): a library of every source in the folder.
#
# A layer's include path holds a link to its own folder and nothing else. It therefore sees only the headers of the
# layers it links to, and an include that points the wrong way fails to compile.
function(add_layer target folder)
    set(sources ${PROJECT_SOURCE_DIR}/src/${folder})
    set(includes ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${includes}/${parent})
    file(CREATE_LINK ${sources} ${includes}/${folder} SYMBOLIC)

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${sources}/*.cpp)
    add_library(${target} STATIC ${files})
    target_include_directories(${target} PUBLIC ${includes})
endfunction()
