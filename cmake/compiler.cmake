set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers that leave members at their defaults are how this code passes options.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# Fused multiply-add would make a playthrough come out differently from one processor to the next.
add_compile_options(-ffp-contract=off)

if(FOBBY_WERROR)
    add_compile_options(-Werror)
endif()

if(FOBBY_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
