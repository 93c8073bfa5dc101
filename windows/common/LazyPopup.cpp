#include "windows/common/LazyPopup.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>

namespace orva {

namespace {

class PopupDeferrer : public QObject {
public:
    explicit PopupDeferrer(QComboBox *list)
        : QObject(list)
        , m_list(list) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_list)
            return false;
        if (event->type() == QEvent::ChildPolished) {
            // The popup is polished just before it first shows: it gets the
            // list's font as it would have had it from the start.
            auto *popup = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
            auto *view = popup ? popup->findChild<QAbstractItemView *>() : nullptr;
            if (view) {
                popup->setFont(m_list->font());
                view->doItemsLayout();
                deleteLater();
            }
            return false;
        }
        // Only the font the first polish gives; later changes go their usual way.
        if (event->type() != QEvent::FontChange || m_list->testAttribute(Qt::WA_WState_Polished) ||
            m_list->findChild<QAbstractItemView *>())
            return false;
        // What the list does besides giving its popup the font: its size hint
        // is first worked out after this, so only the repaint and the layout's
        // notice remain.
        m_list->update();
        m_list->updateGeometry();
        return true;
    }

private:
    QComboBox *m_list;
};

} // namespace

void buildPopupOnFirstOpen(QComboBox *list) {
    list->installEventFilter(new PopupDeferrer(list));
}

} // namespace orva
