#pragma once

#include <vector>

// Small holders beside the tables. Nothing uses them.
namespace game {

template <class Key, class Value>
struct KeyValuePairData {
    Key key{};
    Value value{};
};

template <class Item>
struct ListWrapper {
    std::vector<Item> list;
};

}  // namespace game
