# The game finds its assets from where the program is, so the installed tree runs from any prefix.
install(TARGETS fobby-glade DESTINATION bin)
install(DIRECTORY assets/ ${FOBBY_ASSETS_DIR}/fonts DESTINATION share/fobby-glade)
install(FILES packaging/fobby-glade.desktop DESTINATION share/applications)
install(FILES assets/pictures/window_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME fobby-glade.png)
