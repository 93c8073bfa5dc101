/*
 * A plain label whose own type marks it for screen readers as text.
 */
#include "windows/common/ReadingText.h"

namespace orva {

ReadingText::ReadingText(QWidget *parent)
    : QLabel(parent) {}

} // namespace orva
