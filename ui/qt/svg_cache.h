// Pictures drawn from the game's SVG assets: each picture rendered once at the size and pixel
// ratio it is shown at, and only its pixels kept, shared by every window that shows it.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ui/picture.h"

namespace ui {

class SvgCache {
  public:
    static SvgCache& instance();

    // The picture rendered to `size` logical pixels at `dpr` device pixels per logical pixel,
    // stretched to fill; a missing or broken asset gives a null pixmap. The pixels are kept
    // while a window still shows them, or while the picture (the object, which its screen holds
    // while open) has not been asked for at another size since: a screen's animation frames
    // stay rendered between their turns, a resized picture does not pile up its old sizes, and
    // a closed screen's pictures go with it. The SVG is parsed for each render and dropped.
    QPixmap pixmap(const PictureRef& picture, QSize size, qreal dpr);

    // An asset rendered once, kept by nobody but the caller.
    QPixmap render(const std::string& asset, QSize size, qreal dpr);

    // A window icon drawn from an asset at each size the window system asks for, when it asks
    // (empty when the asset is missing).
    QIcon icon(const std::string& asset);

    // Whether the asset exists and parses.
    bool has(const std::string& asset);

    // Drops the pixels that no window shows and no live picture may ask for again. Called as an
    // image goes away; pixmap() sweeps too.
    void sweep();

    // Drops every kept picture.
    void clear() { entries_.clear(); }
    // The pictures kept now, and the sizes kept of one asset.
    std::size_t size() const { return entries_.size(); }
    std::size_t sizesOf(const std::string& asset) const;
    // The bytes of the pixels kept.
    std::size_t bytes() const;

  private:
    SvgCache();
    ~SvgCache();

    using Key = std::tuple<std::string, int, int, int>;  // asset, width, height, dpr x 1000
    struct Entry {
        QPixmap pixmap;
        // The pictures last asked for at this size.
        std::vector<std::weak_ptr<const Picture>> owners;
    };
    std::map<Key, Entry> entries_;
};

}  // namespace ui
