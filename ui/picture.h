// A picture: an asset drawn at its natural size, shared by every image that shows it.
#pragma once

#include <memory>
#include <string>

namespace ui {

struct Picture {
    std::string asset;  // file name under assets/, without ".svg"
    int width = 0;      // natural size in pixels
    int height = 0;
    std::string origin;  // the store (or image) it was first loaded into: "lizard1", "sword3(5)"
};

using PictureRef = std::shared_ptr<const Picture>;

// The design-time picture of an image or store: which asset, at which natural size.
struct PictureDesign {
    const char* asset = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace ui
