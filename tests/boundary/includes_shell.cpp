// A file of the window using the shell and the toolkit: compiles.
#include "shell/form1.h"
