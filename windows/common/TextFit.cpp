#include "windows/common/TextFit.h"

#include "windows/common/Twips.h"

#include <QLabel>

namespace orva {

namespace {
QSize textSize(QLabel *label) {
    // The style sheet hands the label its font only when it is polished.
    label->ensurePolished();
    return label->sizeHint();
}
} // namespace

void fitToText(QLabel *label) {
    label->resize(textSize(label));
}

void fitToTextCentred(QLabel *label, int centreTwips) {
    const QSize size = textSize(label);
    const QWidget *container = label->parentWidget();
    const double inside = container ? container->contentsRect().left() : 0.0;
    const double centre = inside + twipsToPixels(double(centreTwips));
    label->setGeometry(qRound(centre - size.width() / 2.0), label->y(), size.width(), size.height());
}

void fitToTextWithin(QLabel *label, int room) {
    label->adjustSize();
    QFont font = label->font();
    // Stretch is matched to the nearest face or synthesised, so step until it fits.
    for (int stretch = 98; label->width() > room && stretch >= 70; stretch -= 2) {
        font.setStretch(stretch);
        label->setFont(font);
        label->adjustSize();
    }
}

} // namespace orva
