# The game finds its assets from where it stands, so the two folders keep this relation under any prefix.
install(TARGETS orbek DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/Assets DESTINATION share/orbek)
install(FILES ${PROJECT_BINARY_DIR}/Assets/GameMain/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME orbek.png)

install(CODE "
    set(desktopTemplate \"${PROJECT_SOURCE_DIR}/packaging/orbek.desktop.in\")
    set(desktopFile \"${PROJECT_BINARY_DIR}/orbek.desktop\")")
install(SCRIPT cmake/DesktopEntry.cmake)
install(FILES ${PROJECT_BINARY_DIR}/orbek.desktop DESTINATION share/applications)

# The assets hold both fonts, and sounds that were played on the sound font.
foreach(package fonts-league-spartan fonts-wqy-microhei timgm6mb-soundfont)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/orbek/licences RENAME ${package}.txt)
endforeach()
install(FILES /usr/share/common-licenses/Apache-2.0 /usr/share/common-licenses/GPL-2 /usr/share/common-licenses/GPL-3
    DESTINATION share/doc/orbek/licences)
