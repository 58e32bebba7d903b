# Gathers what the game loads in assets/ beside the programs: links to our own folders, so that an edited level or
# shader needs no build, and copies of the system's fonts.
set(FOBBY_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${FOBBY_ASSETS_DIR}/fonts)

file(GLOB asset_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder IN LISTS asset_folders)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${FOBBY_ASSETS_DIR}/${folder} SYMBOLIC)
endforeach()

foreach(weight Medium Bold)
    find_file(FOBBY_FONT_${weight} Quicksand-${weight}.ttf REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand quicksand TTF)
    configure_file(${FOBBY_FONT_${weight}} ${FOBBY_ASSETS_DIR}/fonts/Quicksand-${weight}.ttf COPYONLY)
endforeach()

# For tests and tools, which are never installed.
add_library(built_assets INTERFACE)
target_compile_definitions(built_assets INTERFACE FOBBY_ASSETS_DIR="${FOBBY_ASSETS_DIR}")
