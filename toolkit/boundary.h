#pragma once

// The toolkit is the window's layer. The game's rules (core/, board/, engine/, pupils/) never
// include it: they build without it, and a toolkit header refuses to compile there.
#ifndef FRACTIONS_TOOLKIT_USER
#error "The toolkit is for the window only: the game's rules must not include it."
#endif
