#include "windows/AboutDialog/AboutDialog.h"
#include "ui_AboutDialog.h"

#include "platform/Appearance.h"
#include "platform/WebPages.h"
#include "windows/common/WindowPlacement.h"

#include <QKeyEvent>

namespace orva {

AboutDialog::AboutDialog(Seam &seam, QWidget *parent)
    : QDialog(parent)
    , m_seam(seam)
    , m_ui(std::make_unique<Ui::AboutDialog>()) {
    m_ui->setupUi(this);
    // The program icon's bitmap for this screen: the 64-pixel one at ratio 2.
    m_ui->picIcon->setPixmap(programIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    setFixedBorder(this, Border::FixedDialog);
    centreOnScreen(this);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->lblHomePage, &LinkLabel::clicked, this, [this] { openPage(m_seam, WebPage::Home); });
    connect(m_ui->lblCoBrand, &LinkLabel::clicked, this, [this] { openPage(m_seam, WebPage::FullBrand); });
    m_ui->cmdOK->setFocus();
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::keyPressEvent(QKeyEvent *event) {
    // OK is the cancel button too: Esc presses it rather than just hiding the box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_ui->cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace orva
