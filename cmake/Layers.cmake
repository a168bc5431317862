# Collects every source file below the given folders.
function(collect_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    list(TRANSFORM ARGN PREPEND "${PROJECT_SOURCE_DIR}/")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets a target, and whatever links to it, include "<folder>/...". The project's root is on nobody's include path,
# so an include that points up the layers does not compile.
function(expose_folder target folder)
    set(view "${PROJECT_BINARY_DIR}/include/${folder}")
    file(MAKE_DIRECTORY "${view}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${view}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${view}")
endfunction()

# A layer is the code of one top-level folder. It is linked whole, because components register themselves and many
# are named only by the content.
function(add_layer name)
    collect_sources(sources ${name})
    file(GLOB_RECURSE headers "${PROJECT_SOURCE_DIR}/${name}/*.h")
    add_library(${name}_objects OBJECT ${sources} ${headers})
    set_target_properties(${name}_objects PROPERTIES LINKER_LANGUAGE CXX)
    expose_folder(${name}_objects ${name})
    target_link_libraries(${name}_objects PUBLIC ${ARGN})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()
