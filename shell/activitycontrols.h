#pragma once

#include <cstddef>
#include <string>

// The controls that choose an activity of the table, beside the strips game's "Jouer": a button
// on the welcome panel and an entry of the "Fichier" menu, named from the activity's key
// ("BitDroite") and row ("MenuItem11").
struct ActivityControlNames
{
    std::string button;
    std::string menuItem;
    std::string title;
};

ActivityControlNames activityControlNames(std::size_t row);
