#pragma once

#include <QLabel>

namespace orva {

// A label holding part of a reading. A screen reader reads it as text: line
// by line, in flat review and in Say All, not only as a name. It takes no
// focus, so the window's tab order stays as laid out.
class ReadingText : public QLabel {
    Q_OBJECT
public:
    explicit ReadingText(QWidget *parent = nullptr);
};

} // namespace orva
