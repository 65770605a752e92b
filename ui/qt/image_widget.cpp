#include "ui/qt/image_widget.h"

#include <QPainter>

#include "ui/qt/svg_cache.h"

namespace ui {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {}

void ImageWidget::setPicture(const PictureRef& picture, bool stretch) {
    if (picture == picture_ && stretch == stretch_) return;
    picture_ = picture;
    stretch_ = stretch;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    if (!picture_) return;
    const QSize target = stretch_ ? size() : QSize(picture_->width, picture_->height);
    const qreal dpr = devicePixelRatioF();
    if (renderedFor_ != picture_.get() || renderedSize_ != target || renderedDpr_ != dpr) {
        pixmap_ = SvgCache::instance().pixmap(picture_->asset, target, dpr);
        renderedFor_ = picture_.get();
        renderedSize_ = target;
        renderedDpr_ = dpr;
    }
    if (pixmap_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, pixmap_);
}

}  // namespace ui
