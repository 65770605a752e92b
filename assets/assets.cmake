# The game's pictures, one SVG per picture role, compiled into the game as :/assets/<name>.svg:
# every SVG of this folder, so a new picture is in as soon as its file is (the Qt tests check
# that every picture a screen names is in).
file(GLOB VANDROSK_ASSETS RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/*.svg)
list(SORT VANDROSK_ASSETS)
