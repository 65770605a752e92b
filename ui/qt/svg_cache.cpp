#include "ui/qt/svg_cache.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ui {

namespace {

// Gives the memory freed by a parse or by pixels no longer kept back to the system: the C
// library keeps freed heap memory for later use otherwise, and the pictures of a closed screen
// would stay resident as free heap.
void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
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

bool SvgCache::has(const std::string& asset) {
    if (asset.empty() || !QFile::exists(assetPath(asset))) return false;
    return QSvgRenderer(assetPath(asset)).isValid();
}

QPixmap SvgCache::render(const std::string& asset, QSize size, qreal dpr) {
    if (size.isEmpty() || asset.empty()) return {};
    if (dpr <= 0) dpr = 1;
    const QString path = assetPath(asset);
    if (!QFile::exists(path)) return {};
    // Parsed for this render only: the converted paths and the parsed SVG are several times the
    // size of the pixels, and each picture is rendered once at each size it is shown at.
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    const QSize device(static_cast<int>(std::ceil(size.width() * dpr)),
                       static_cast<int>(std::ceil(size.height() * dpr)));
    QPixmap pm(device);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture covers exactly the logical size; the last device pixel may be partly
        // covered when the size times the ratio is fractional.
        renderer.render(&p, QRectF(0, 0, size.width() * dpr, size.height() * dpr));
    }
    pm.setDevicePixelRatio(dpr);
    return pm;
}

QPixmap SvgCache::pixmap(const PictureRef& picture, QSize size, qreal dpr) {
    if (!picture || size.isEmpty() || picture->asset.empty()) return {};
    if (dpr <= 0) dpr = 1;
    Key key{picture->asset, size.width(), size.height(), static_cast<int>(std::lround(dpr * 1000))};
    // The picture's other sizes are no longer its own: kept only while a window still shows them.
    for (auto& [k, entry] : entries_) {
        if (std::get<0>(k) != picture->asset || k == key) continue;
        std::erase_if(entry.owners, [&](const std::weak_ptr<const Picture>& o) {
            return !o.owner_before(picture) && !picture.owner_before(o);
        });
    }
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        sweep();
        it = entries_.emplace(key, Entry{render(picture->asset, size, dpr), {}}).first;
        giveBackFreedMemory();  // the parse
    }
    Entry& entry = it->second;
    const bool owned = std::any_of(entry.owners.begin(), entry.owners.end(), [&](const auto& o) {
        return !o.owner_before(picture) && !picture.owner_before(o);
    });
    if (!owned) entry.owners.push_back(picture);
    return entry.pixmap;
}

void SvgCache::sweep() {
    const std::size_t before = entries_.size();
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        std::erase_if(entry.owners, [](const auto& o) { return o.expired(); });
        // A pixmap that no window holds is shared with nobody.
        const bool shown = !entry.pixmap.isNull() && !entry.pixmap.isDetached();
        it = entry.owners.empty() && !shown ? entries_.erase(it) : std::next(it);
    }
    if (entries_.size() != before) giveBackFreedMemory();
}

std::size_t SvgCache::sizesOf(const std::string& asset) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [&](const auto& e) { return std::get<0>(e.first) == asset; }));
}

std::size_t SvgCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_)
        total += static_cast<std::size_t>(entry.pixmap.width()) *
                 static_cast<std::size_t>(entry.pixmap.height()) *
                 static_cast<std::size_t>(entry.pixmap.depth() / 8);
    return total;
}

QIcon SvgCache::icon(const std::string& asset) {
    if (asset.empty() || !QFile::exists(assetPath(asset))) return {};
    return QIcon(new SvgIconEngine(assetPath(asset)));
}

}  // namespace ui
