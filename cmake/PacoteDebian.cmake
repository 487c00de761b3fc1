# The Debian package: mero_<versão>_amd64.deb, made by `cpack -G DEB` in a build folder
# (scripts/pacote.sh). dpkg-shlibdeps works out Depends from the libraries the two
# executables link (Qt, and whatever the build adds), so no list is kept here by hand; Qt's
# X11 platform plugin comes with libqt6gui6 on Debian 12. Qt's Portuguese translation is
# carried in share/mero, so qt6-translations-l10n (13 MB of every language) is not needed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mero)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MERO")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Respostas a cotações de preço de órgãos públicos")
# One string: several would be joined with ";".
set(CPACK_PACKAGE_DESCRIPTION "O MERO abre o arquivo de cotação de preço (.LCT) de um órgão público, \
recebe o valor e a marca de cada item e gera o arquivo de proposta e a proposta impressa. \
Inclui o mero-lct, que faz o mesmo sem janela.")
set(CPACK_PACKAGE_CONTACT "Equipe do MERO <mero@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # mero_<versão>_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opening the proposal pages asks the desktop for a browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)
