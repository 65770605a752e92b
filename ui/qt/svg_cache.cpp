#include "ui/qt/svg_cache.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace ui {

namespace {
// Enough for every picture of every screen at a few sizes; beyond it the cache starts afresh
// rather than growing without bound while a sizable window is dragged around.
constexpr std::size_t kMaxPixmaps = 512;

QString assetPath(const std::string& asset) {
    return QStringLiteral(":/assets/") + QString::fromStdString(asset) + QStringLiteral(".svg");
}

// A window icon drawn from its SVG at the size the window system asks for, when it asks (as a
// window is created); nothing is kept between asks, since the window system keeps its own copy.
class SvgIconEngine : public QIconEngine {
  public:
    explicit SvgIconEngine(QString path) : path_(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        QSvgRenderer renderer(path_);
        if (renderer.isValid()) renderer.render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.isEmpty()) return {};
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine* clone() const override { return new SvgIconEngine(path_); }
    QString key() const override { return QStringLiteral("VandroskSvg"); }

  private:
    QString path_;
};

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
    const QString path = assetPath(asset);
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
    if (asset.empty() || !QFile::exists(assetPath(asset))) return {};
    return QIcon(new SvgIconEngine(assetPath(asset)));
}

}  // namespace ui
