#pragma once

#include "boundary.h"

#include "colour.h"
#include "control.h"
#include "label.h"
#include "panel.h"
#include "shape.h"

#include <optional>
#include <vector>

namespace toolkit {

enum class Kind { Label, Button, Edit, Panel, Memo, ListBox, ComboBox, Image, Shape };

// One control of a window's layout. Rows are created in order; among the windowed controls
// of one parent a later row lies above an earlier one, while labels, pictures and shapes are
// drawn beneath them on their parent's surface.
struct ControlSpec
{
    Kind kind;
    const char *name;
    const char *parent = ""; // empty: the window's client area
    int left = 0, top = 0, width = 0, height = 0;
    const char *caption = "";
    std::optional<Colour> colour = {};
    Font font = {};
    bool visible = true;
    bool enabled = true;
    int tabOrder = -1; // -1: takes no focus
    Bevel bevel = Bevel::None;
    ShapeKind shape = ShapeKind::Rectangle;
    Colour penColour = 0;
    int penWidth = 1;
    int maxLength = 0;
    Alignment alignment = Alignment::Left;
    bool autoSize = true; // labels: fit the size to the caption
    int itemHeight = 0;
    const char *picture = ""; // resource path of an image
    const char *hint = "";
    const char *accessibleName = ""; // what a screen reader calls it, where its caption does not say
    bool unseen = false; // lies under other controls: kept from assistive technology
    // Panels: a stop of its own that Tab reaches, for a screen reader to read its name and value.
    bool readout = false;
    bool defaultButton = false; // Enter presses it while it is visible and enabled
    // Buttons: a key that presses it while it can be used on the screen shown ("Alt+2").
    const char *shortcut = "";
    // Edits: the button that Return in the field presses, while it can be used.
    const char *returnButton = "";
};

struct MenuSpec
{
    const char *name;
    const char *parent; // empty: the menu bar
    const char *caption;
    bool enabled = true;
    const char *shortcut = ""; // commands: a key that chooses the entry ("Ctrl+Q")
};

struct TimerSpec
{
    const char *name;
    int interval;
    bool enabled;
};

enum class Event { Click, DoubleClick, Exit, KeyPress, Change, Timer, Create, Close };

// Binds an event of a control (the window itself when control is empty) to a handler by name.
struct EventSpec
{
    const char *control;
    Event event;
    const char *handler;
};

struct FormSpec
{
    const char *name;
    const char *caption;
    int left, top, width, height;
    Colour colour;
    bool enabled = true;
    std::vector<ControlSpec> controls{};
    std::vector<MenuSpec> menus{};
    std::vector<TimerSpec> timers{};
    std::vector<EventSpec> events{};
};

} // namespace toolkit
