// Hidden picture stores built from a list: one store per entry, named after it, in its order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "ui/control.h"
#include "ui/screen.h"

namespace ui {

// `list` is an array of entries with `store` (the name) and `picture` (a PictureDesign).
template <std::size_t Count, class List>
std::array<Control, Count> pictureStores(Screen& s, const List& list) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Control, Count>{Control(
            s, Kind::Store, list[I].store, {.visible = false, .picture = list[I].picture})...};
    }
    (std::make_index_sequence<Count>{});
}

// The store of that name among `stores`, or null.
template <std::size_t Count>
Control* storeNamed(std::array<Control, Count>& stores, std::string_view name) {
    for (Control& c : stores)
        if (c.name() == name) return &c;
    return nullptr;
}

}  // namespace ui
