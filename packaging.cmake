# cpack -G DEB (from the build folder) makes fractions_<version>_amd64.deb for classroom
# computers: one package with every install rule of the project, installed under /usr.
set(CPACK_PACKAGE_NAME fractions)
set(CPACK_PACKAGE_VENDOR "The Fractions project team")
set(CPACK_PACKAGE_CONTACT "The Fractions project team <fractions@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fractions game for primary-school pupils (in French)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Pupils aged 7 to 11 learn fractions by cutting unit strips into identical pieces and\n"
    "representing a given fraction of a strip, in timed games over ten levels. Each pupil's\n"
    "results are kept in a class folder that a school can share over its network.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Written out rather than found by dpkg-shlibdeps, so that the package is the same wherever it
# is built: the Qt Widgets runtime with its display plugins and French translations, the SVG
# plugin for the logo and icon, Qt Charts and printing for the teacher's view, every font
# family the window names or its stand-in, the icon theme whose index finds the menu icons, and
# Xcursor, which Qt loads at run time for pointers of the desktop's theme and size, and Qt's
# speech library. Nothing more is needed: both programs work fully when installed without
# recommended packages, "Écouter" then greyed.
string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libfontconfig1 (>= 2.12.91), libxcursor1, "
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), "
    "libqt6texttospeech6 (>= 6.4), "
    "libqt6charts6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6concurrent6 (>= 6.4), "
    "qt6-qpa-plugins, qt6-translations-l10n, fontconfig, "
    "fonts-dejavu-core, fonts-liberation, fonts-unfonts-core, hicolor-icon-theme")
# The voice that reads aloud for young readers: Qt's speech-dispatcher plugin, the service and
# its French voice.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng, espeak-ng")
include(CPack)
