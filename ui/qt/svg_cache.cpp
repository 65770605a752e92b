#include "ui/qt/svg_cache.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace ui {

namespace {
// Enough for every picture of every screen at a few sizes; beyond it the cache starts afresh
// rather than growing without bound while a sizable window is dragged around.
constexpr std::size_t kMaxPixmaps = 512;
}  // namespace

SvgCache& SvgCache::instance() {
    static SvgCache cache;
    return cache;
}

SvgCache::SvgCache() = default;
SvgCache::~SvgCache() = default;

QSvgRenderer* SvgCache::renderer(const std::string& asset) {
    auto it = renderers_.find(asset);
    if (it != renderers_.end()) return it->second.get();
    const QString path =
        QStringLiteral(":/assets/") + QString::fromStdString(asset) + QStringLiteral(".svg");
    std::unique_ptr<QSvgRenderer> r;
    if (QFile::exists(path)) {
        r = std::make_unique<QSvgRenderer>(path);
        if (!r->isValid()) r.reset();
    }
    return renderers_.emplace(asset, std::move(r)).first->second.get();
}

bool SvgCache::has(const std::string& asset) {
    return renderer(asset) != nullptr;
}

QPixmap SvgCache::pixmap(const std::string& asset, QSize size, qreal dpr) {
    if (size.isEmpty() || asset.empty()) return {};
    if (dpr <= 0) dpr = 1;
    Key key{asset, size.width(), size.height(), static_cast<int>(std::lround(dpr * 1000))};
    auto it = pixmaps_.find(key);
    if (it != pixmaps_.end()) return it->second;
    QPixmap pm;
    if (QSvgRenderer* r = renderer(asset)) {
        const QSize device(static_cast<int>(std::ceil(size.width() * dpr)),
                           static_cast<int>(std::ceil(size.height() * dpr)));
        pm = QPixmap(device);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // The picture covers exactly the logical size; the last device pixel may be partly
            // covered when the size times the ratio is fractional.
            r->render(&p, QRectF(0, 0, size.width() * dpr, size.height() * dpr));
        }
        pm.setDevicePixelRatio(dpr);
    }
    if (pixmaps_.size() >= kMaxPixmaps) pixmaps_.clear();
    pixmaps_.emplace(std::move(key), pm);
    return pm;
}

QIcon SvgCache::icon(const std::string& asset) {
    QIcon icon;
    if (!has(asset)) return icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(pixmap(asset, QSize(side, side), 1));
    return icon;
}

}  // namespace ui
