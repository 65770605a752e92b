// An image of a screen: its picture drawn from SVG, stretched to the control's box or at the
// picture's natural size. Without a picture (or with a missing asset) it draws nothing.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "ui/picture.h"

namespace ui {

class ImageWidget : public QWidget {
  public:
    explicit ImageWidget(QWidget* parent);
    ~ImageWidget() override;
    ImageWidget(const ImageWidget&) = delete;
    ImageWidget& operator=(const ImageWidget&) = delete;

    void setPicture(const PictureRef& picture, bool stretch);
    const PictureRef& picture() const { return picture_; }
    bool stretch() const { return stretch_; }
    // The picture as last drawn: rendered from SVG at the window's device pixel ratio.
    const QPixmap& rendered() const { return pixmap_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PictureRef picture_;
    bool stretch_ = false;
    // The render this widget last drew, and what it was drawn for.
    QPixmap pixmap_;
    const Picture* renderedFor_ = nullptr;
    QSize renderedSize_;
    qreal renderedDpr_ = 0;
};

}  // namespace ui
