/*
 * Describes a control for accessibility: its role, name, live flag, description and whether it is
 * exposed. A design row that the control's screen supplies for it may set the role, a name
 * pattern, a function computing the name, a live flag and a description. Without a row, the role
 * comes from the control's kind and the name from its caption with the access-key marks removed.
 * Timers, stores and lines are always hidden, whatever the row says.
 */
#include "ui/accessible.h"

#include "ui/runtime.h"
#include "ui/screen.h"

namespace ui {

// A single '&' is dropped and "&&" yields one '&'. Example: "&Save && Quit" becomes "Save & Quit";
// a trailing lone '&' is dropped.
std::string withoutAccessKey(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

namespace {

Role automaticRole(Kind kind) {
    switch (kind) {
        case Kind::Button:
            return Role::Button;
        case Kind::Option:
            return Role::Radio;
        case Kind::Label:
            return Role::Text;
        case Kind::Image:
            return Role::Picture;
        case Kind::Menu:
            return Role::MenuItem;
        default:
            return Role::Hidden;
    }
}

// In a pattern, '%' stands for the control's own caption and {NAME} for the caption of control
// NAME on the same screen; an unknown name adds nothing. Example: "% of {Label3}". An unclosed '{'
// swallows the rest of the pattern, and p is set to end - 1 so that ++p stops on the terminator.
std::string fill(const char* pattern, const Control& c) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (*p == '%') {
            out += withoutAccessKey(c.caption());
        } else if (*p == '{') {
            const char* end = p;
            while (*end && *end != '}')
                ++end;
            const Control* other = c.screen().find(std::string(p + 1, end));
            if (other) out += withoutAccessKey(other->caption());
            p = *end ? end : end - 1;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

Accessible accessible(const Control& c) {
    Accessible a;
    const AccessibleDesign* row = c.screen().accessibleDesign(c);
    a.role = row && row->role != Role::Automatic ? row->role : automaticRole(c.kind());
    if (c.kind() == Kind::Timer || c.kind() == Kind::Store || c.kind() == Kind::Line)
        a.role = Role::Hidden;
    // A hidden control gets no name, live flag or description.
    if (a.role == Role::Hidden) return a;
    if (row && row->compute)
        a.name = row->compute(c);
    else if (row && row->name)
        a.name = fill(row->name, c);
    else
        a.name = withoutAccessKey(c.caption());
    a.live = row && row->live;
    if (row && row->description) a.description = row->description;
    // Only a visible control is exposed, and it must also be a menu or within the runtime's reach.
    a.exposed = c.visible() && (c.kind() == Kind::Menu || Runtime::withinReach(c));
    return a;
}

}  // namespace ui
