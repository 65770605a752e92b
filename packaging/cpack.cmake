# `cpack` (`make package`): a Debian package of the game, its library dependencies found by
# dpkg-shlibdeps. Holds what `cmake --install` puts in place: the game, its menu entry, metainfo
# and icons.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vandrosk)
set(CPACK_PACKAGE_VENDOR "Vandrosk")
set(CPACK_PACKAGE_CONTACT "Vandrosk developers <games@vandrosk.org>")
set(CPACK_PACKAGE_DESCRIPTION [[
Outfit a hero from a cash budget, walk the dungeon room with the keys w, a,
s and d, and fight the monsters that wait after the steps by turns: Attack,
Defend, Item and Skip Turn. Behind the door of each of the two levels waits
a boss.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The captions are laid out for the metrics of Liberation Sans; without it the game falls back
# to the desktop's sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
include(CPack)
