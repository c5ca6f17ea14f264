# Installing the game like any packaged Linux game: the binary in bin/, its data tree
# (the generated pictures, sounds and fonts with their copyright notices, the levels,
# archetypes and config.ini, the shaders) in share/quillmoor, where the binary looks for
# it, and the desktop entry, icons and AppStream metainfo where desktops find them.
# `cmake --install build --prefix P` installs; `tools/package` makes the .deb.

set(QUILLMOOR_SHARE ${CMAKE_INSTALL_DATADIR}/quillmoor)

install(TARGETS ostrels RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data DESTINATION ${QUILLMOOR_SHARE}
  PATTERN "*.d" EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Shaders DESTINATION ${QUILLMOOR_SHARE})

install(FILES ${CMAKE_SOURCE_DIR}/dist/quillmoor.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/io.github.quillmoor.Quillmoor.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon is drawn by the asset pipeline (assets/pictures/icon.txt) at both sizes.
foreach(size 256 64)
  install(FILES ${CMAKE_SOURCE_DIR}/data/textures/quillmoor_icon_${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME quillmoor.png)
endforeach()

# Installing and packaging take what the build made; they do not build first (tools/package
# builds, and the install tests run after the build), so a package never rebuilds half a tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillmoor")
set(CPACK_PACKAGE_CONTACT "Quillmoor developers <quillmoor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down story and puzzle adventure")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Depends come from the shared libraries the binary links (dpkg-shlibdeps): runtime
# packages only, never a -dev one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
