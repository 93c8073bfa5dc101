#pragma once

#include <QLabel>

namespace orva {

// A label whose caption follows the layout conventions: "&&" shows a single
// "&", a lone "&" marks an access key and is not shown, and with autoSize the
// label takes the size of its text whenever the caption or the font changes.
class CaptionLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
public:
    explicit CaptionLabel(QWidget *parent = nullptr);

    // The caption as stored; text() is what is shown.
    QString caption() const;
    void setCaption(const QString &caption);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // The caption as shown: "&&" becomes "&", a single "&" disappears.
    static QString shownText(const QString &caption);

protected:
    bool event(QEvent *event) override;

private:
    void fitToText();

    QString m_caption;
    bool m_autoSize = false;
};

// A label that acts as a link: pointing-hand cursor, click signal, and
// keyboard activation when it has the focus.
class LinkLabel : public CaptionLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace orva
