#pragma once

// Boards written as short recipes, played on the core board or through the window alike.

#include <sstream>
#include <string>
#include <vector>

namespace boardtest {

inline std::vector<int> pieceNumbers(const std::string &list)
{
    std::vector<int> numbers;
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');)
        numbers.push_back(std::stoi(item));
    return numbers;
}

// A recipe is the number of unit strips, then steps separated by spaces: "3/2" selects piece 3
// and cuts it in 2 ("2,3/5" selects several), "-2,4" selects and erases, "+7" keeps piece 7 alone
// (all selected, 7 unmarked, the selection erased), "=" erases nothing. The player has
// newBoard(n), click(n), cut(k), selectAll() and erase().
template<typename Player>
void play(Player &player, const std::string &recipe)
{
    std::istringstream steps(recipe);
    int strips = 0;
    steps >> strips;
    player.newBoard(strips);
    for (std::string step; steps >> step;) {
        if (step == "=") {
            player.erase();
        } else if (step[0] == '+') {
            player.selectAll();
            player.click(std::stoi(step.substr(1)));
            player.erase();
        } else if (step[0] == '-') {
            for (int n : pieceNumbers(step.substr(1)))
                player.click(n);
            player.erase();
        } else {
            const std::size_t slash = step.find('/');
            for (int n : pieceNumbers(step.substr(0, slash)))
                player.click(n);
            player.cut(std::stoi(step.substr(slash + 1)));
        }
    }
}

} // namespace boardtest
