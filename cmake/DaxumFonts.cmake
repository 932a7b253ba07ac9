# The icon fonts of the component library come from the Debian font packages
# (fonts-font-awesome, fonts-material-design-icons-iconfont). They are copied into
# the build tree and compiled into the resources as :/qml/Daxum/resources/*.ttf, next
# to the QML that loads them; they are never part of the sources.
function(daxum_add_icon_fonts target)
    find_file(DAXUM_FONT_AWESOME fontawesome-webfont.ttf
        PATHS /usr/share/fonts/truetype/font-awesome NO_DEFAULT_PATH REQUIRED)
    find_file(DAXUM_MATERIAL_ICONS MaterialIcons-Regular.ttf
        PATHS /usr/share/fonts/truetype/material-design-icons-iconfont NO_DEFAULT_PATH REQUIRED)
    set(base ${CMAKE_BINARY_DIR}/fonts)
    set(folder ${base}/qml/Daxum/resources)
    configure_file(${DAXUM_FONT_AWESOME} ${folder}/fa.ttf COPYONLY)
    configure_file(${DAXUM_MATERIAL_ICONS} ${folder}/materialicons.ttf COPYONLY)
    qt_add_resources(${target} resources_daxum_fonts PREFIX "/" BASE ${base}
        FILES ${folder}/fa.ttf ${folder}/materialicons.ttf)
endfunction()

# The header and body fonts of the game network view come from the Debian font
# packages fonts-dosis and fonts-lato, compiled into the resources beside the view
# (:/qml/DaxumGames/gamenetwork/gnView/fonts/). Dosis Book is the view's regular
# header face; a font loader reads the file by its content, not by its suffix.
function(daxum_add_game_network_view_fonts target)
    find_file(DAXUM_FONT_DOSIS Dosis-Book.otf
        PATHS /usr/share/fonts/opentype/dosis NO_DEFAULT_PATH REQUIRED)
    find_file(DAXUM_FONT_LATO_LIGHT Lato-Light.ttf
        PATHS /usr/share/fonts/truetype/lato NO_DEFAULT_PATH REQUIRED)
    set(base ${CMAKE_BINARY_DIR}/fonts)
    set(folder ${base}/qml/DaxumGames/gamenetwork/gnView/fonts)
    configure_file(${DAXUM_FONT_DOSIS} ${folder}/Dosis-Regular.ttf COPYONLY)
    configure_file(${DAXUM_FONT_LATO_LIGHT} ${folder}/Lato-Light.ttf COPYONLY)
    qt_add_resources(${target} resources_game_network_view_fonts PREFIX "/" BASE ${base}
        FILES ${folder}/Dosis-Regular.ttf ${folder}/Lato-Light.ttf)
endfunction()
