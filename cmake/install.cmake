# The game finds its assets from where the program is, so the installed tree runs from any prefix.
install(TARGETS fobby-glade DESTINATION bin)
install(DIRECTORY assets/ ${FOBBY_ASSETS_DIR}/fonts DESTINATION share/fobby-glade)
install(FILES packaging/fobby-glade.desktop DESTINATION share/applications)
install(FILES assets/pictures/window_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME fobby-glade.png)

# What the game carries of others' work goes with its licence: the font, and the two libraries of headers that are built
# into the program. The README credits all that it uses.
install(FILES README.md DESTINATION share/doc/fobby-glade)
foreach(package fonts-quicksand libglm-dev libtomlplusplus-dev)
    find_file(FOBBY_LICENCE_${package} copyright PATHS /usr/share/doc/${package} NO_DEFAULT_PATH)
    if(FOBBY_LICENCE_${package})
        install(FILES ${FOBBY_LICENCE_${package}} DESTINATION share/doc/fobby-glade RENAME ${package}.copyright)
    else()
        message(WARNING "The licence of ${package} is not where Debian keeps it, so it is not installed with the game.")
    endif()
endforeach()
