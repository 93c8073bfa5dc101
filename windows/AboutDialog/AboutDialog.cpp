#include "windows/AboutDialog/AboutDialog.h"
#include "ui_AboutDialog.h"

#include "platform/Appearance.h"
#include "platform/Dialogs.h"
#include "platform/WebPages.h"
#include "windows/common/WindowPlacement.h"

#include <QKeyEvent>

namespace orva {

AboutDialog::AboutDialog(Desktop &desktop, QWidget *parent)
    : QDialog(parent)
    , m_desktop(desktop)
    , m_ui(std::make_unique<Ui::AboutDialog>()) {
    // Before the controls exist: a new frame re-styles every control it holds.
    setFixedBorder(this, Border::FixedDialog);
    m_ui->setupUi(this);
    setWindowStyleSheet(this);
    setWindowTitle(windowCaption());
    m_ui->titleText->setText(windowCaption());
    // The program icon's bitmap for this screen: the 64-pixel one at ratio 2.
    m_ui->programIcon->setPixmap(programIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    centreOnScreen(this);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->homePageLink, &LinkLabel::clicked, this, [this] { openPage(m_desktop, WebPage::Home); });
    connect(m_ui->detailsLink, &LinkLabel::clicked, this,
            [this] { openPage(m_desktop, WebPage::FullBrand); });
    m_ui->okButton->setFocus();
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::keyPressEvent(QKeyEvent *event) {
    // OK is the cancel button too: Esc presses it rather than just hiding the box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_ui->okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace orva
