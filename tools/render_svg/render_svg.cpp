// vandrosk-render-svg: draws an SVG into a square PNG of the given side, for the icon's bitmap
// sizes at build time. Usage: vandrosk-render-svg INPUT.svg OUTPUT.png SIDE
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: vandrosk-render-svg INPUT.svg OUTPUT.png SIDE\n");
        return 2;
    }
    const int side = std::atoi(argv[3]);
    if (side < 1 || side > 4096) {
        std::fprintf(stderr, "vandrosk-render-svg: bad side %s\n", argv[3]);
        return 2;
    }
    // Shapes only: drawing into an image needs no display and no application object.
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "vandrosk-render-svg: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(0, 0, side, side));
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "vandrosk-render-svg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
