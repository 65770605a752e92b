#include "ui/qt/image_widget.h"

#include <QPainter>

#include "ui/qt/svg_cache.h"

namespace ui {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {}

ImageWidget::~ImageWidget() {
    // The pixels of a picture that no window shows any more go now, with its screen.
    pixmap_ = QPixmap();
    picture_.reset();
    SvgCache::instance().sweep();
}

void ImageWidget::setPicture(const PictureRef& picture, bool stretch) {
    if (picture == picture_ && stretch == stretch_) return;
    if (picture != picture_) {
        // The old picture's pixels stay in the cache only while something still needs them.
        pixmap_ = QPixmap();
        renderedFor_ = nullptr;
    }
    picture_ = picture;
    stretch_ = stretch;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    if (!picture_) return;
    const QSize target = stretch_ ? size() : QSize(picture_->width, picture_->height);
    const qreal dpr = devicePixelRatioF();
    if (renderedFor_ != picture_.get() || renderedSize_ != target || renderedDpr_ != dpr) {
        pixmap_ = SvgCache::instance().pixmap(picture_, target, dpr);
        renderedFor_ = picture_.get();
        renderedSize_ = target;
        renderedDpr_ = dpr;
    }
    if (pixmap_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, pixmap_);
}

}  // namespace ui
