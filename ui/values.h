// The game's named values: each record of values lists its fields once, and from that one list
// come both the names the script driver and the tests reach and the change probe that tells a
// host whether a pump changed anything.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "ui/numbers.h"

namespace ui {

// A named value of the game, as the script driver and tests reach it.
struct ValueRef {
    const char* name;
    std::variant<Integer*, Single*, std::string*> value;
};

// A value as the script driver prints it and the recorder writes it: Integers in decimal,
// Singles as the shortest decimal that reads back the same, texts as they are.
inline std::string text(const ValueRef& v) {
    return std::visit(
        [](auto* p) -> std::string {
            if constexpr (std::is_same_v<std::remove_pointer_t<decltype(p)>, std::string>)
                return *p;
            else
                return text(*p);
        },
        v.value);
}

// Declares a record's fields from its list: X(type, name) for each, all starting at zero ("").
#define UI_VALUE_FIELD(type, name) type name{};
#define UI_VALUE_REF(type, name) {#name, &v.name},
// Defines `values(Record&)`: the record's fields by name, in declared order.
#define UI_VALUE_LIST(Record, LIST)                        \
    inline std::vector<::ui::ValueRef> values(Record& v) { \
        return {LIST(UI_VALUE_REF)};                       \
    }

// The records of values of a program, in the order they were added. Each keeps a copy of what
// the last probe saw, so a pump that changed a value without touching a control still wakes a
// sleeping host.
class ValueRegistry {
  public:
    // Adds a record (it must outlive the registry). Its type needs `operator==` and a
    // `values(Record&)` found by argument-dependent lookup (UI_VALUE_LIST).
    template <class Record>
    void add(Record& live) {
        groups_.push_back(std::make_unique<Group<Record>>(live));
    }

    // Every value of every record, in order.
    std::vector<ValueRef> all() const {
        std::vector<ValueRef> out;
        for (const auto& g : groups_)
            g->append(out);
        return out;
    }

    // Whether any value differs from what the last call saw.
    bool changed() {
        bool any = false;
        for (const auto& g : groups_)
            any = g->changed() || any;
        return any;
    }

  private:
    struct GroupBase {
        virtual ~GroupBase() = default;
        virtual void append(std::vector<ValueRef>& out) const = 0;
        virtual bool changed() = 0;
    };
    template <class Record>
    struct Group final : GroupBase {
        explicit Group(Record& r) : live(r), seen(r) {}
        void append(std::vector<ValueRef>& out) const override {
            for (const ValueRef& v : values(live))
                out.push_back(v);
        }
        bool changed() override {
            if (live == seen) return false;
            seen = live;
            return true;
        }
        Record& live;
        Record seen;
    };
    std::vector<std::unique_ptr<GroupBase>> groups_;
};

}  // namespace ui
