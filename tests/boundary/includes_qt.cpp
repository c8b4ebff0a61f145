// A rule of the game reaching for Qt Widgets: must not compile.
#include <QWidget>
