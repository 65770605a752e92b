// Pictures drawn from the game's SVG assets, rendered once per asset, size and pixel ratio and
// shared by every window.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <map>
#include <memory>
#include <string>
#include <tuple>

class QSvgRenderer;

namespace ui {

class SvgCache {
  public:
    static SvgCache& instance();

    // The asset ":/assets/<asset>.svg" rendered to `size` logical pixels at `dpr` device pixels
    // per logical pixel, stretched to fill. A missing or broken asset gives a null pixmap.
    QPixmap pixmap(const std::string& asset, QSize size, qreal dpr);

    // A window icon drawn from an asset at each size the window system asks for, when it asks
    // (empty when the asset is missing).
    QIcon icon(const std::string& asset);

    // Whether the asset exists and parses.
    bool has(const std::string& asset);

    // Drops every rendered picture (the renderers stay).
    void clear() { pixmaps_.clear(); }
    std::size_t size() const { return pixmaps_.size(); }

  private:
    SvgCache();
    ~SvgCache();
    QSvgRenderer* renderer(const std::string& asset);

    using Key = std::tuple<std::string, int, int, int>;  // asset, width, height, dpr x 1000
    std::map<std::string, std::unique_ptr<QSvgRenderer>> renderers_;  // null: missing asset
    std::map<Key, QPixmap> pixmaps_;
};

}  // namespace ui
