// A handler of the window reaching past the toolkit for Qt Widgets: must not compile.
#include <QtWidgets/QWidget>
