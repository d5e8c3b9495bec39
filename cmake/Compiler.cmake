if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "gcc ${CMAKE_CXX_COMPILER_VERSION} destroys temporaries inside co_await twice. "
        "Use clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Everything is compiled alike, so that all targets can share the precompiled headers.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fPIC -pthread -Wall -Wextra -Wno-missing-field-initializers -Werror)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # ccache can only reuse a precompiled header that carries no time stamp.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

option(VONTAREL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VONTAREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
