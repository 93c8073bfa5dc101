#include "windows/common/LinkLabel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace orva {

CaptionLabel::CaptionLabel(QWidget *parent)
    : QLabel(parent) {}

QString CaptionLabel::caption() const {
    // setText() bypasses the stored caption; then the text is the caption.
    return shownText(m_caption) == text() ? m_caption : text();
}

QString CaptionLabel::shownText(const QString &caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            // Skip the marker; a doubled one leaves the second as a literal "&".
            if (++i == caption.size())
                break;
        }
        shown.append(caption.at(i));
    }
    return shown;
}

void CaptionLabel::setCaption(const QString &caption) {
    m_caption = caption;
    setText(shownText(caption));
    fitToText();
}

void CaptionLabel::setAutoSize(bool on) {
    m_autoSize = on;
    fitToText();
}

bool CaptionLabel::event(QEvent *event) {
    const bool handled = QLabel::event(event);
    // A layout's text is set before the label is polished, and style sheets
    // may hand it its font on creation or on polish.
    if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)
        fitToText();
    return handled;
}

void CaptionLabel::fitToText() {
    // sizeHint() would polish the label early, before its layout has set the
    // text and the style sheet its font; polishing fits it anyway.
    if (m_autoSize && !wordWrap() && testAttribute(Qt::WA_WState_Polished))
        resize(sizeHint());
}

LinkLabel::LinkLabel(QWidget *parent)
    : CaptionLabel(parent) {
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent *event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace orva
