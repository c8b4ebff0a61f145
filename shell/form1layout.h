#pragma once

#include "toolkit/layout.h"

// The window layouts, read when each window is built.
const toolkit::FormSpec &form1Layout();
const toolkit::FormSpec &form2Layout();
