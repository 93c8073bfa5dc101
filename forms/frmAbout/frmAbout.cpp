#include "forms/frmAbout/frmAbout.h"
#include "ui_frmAbout.h"

#include "shell/Appearance.h"
#include "shell/Forms.h"
#include "shell/Seam.h"
#include "shell/WebLinks.h"

#include <QKeyEvent>

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmAbout>()) {
    ui->setupUi(this);
    // The program icon's bitmap for this screen: the 64-pixel one at ratio 2.
    ui->picIcon->setPixmap(windowIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    appearance::setFixedBorder(this, appearance::Border::FixedDialog);
    appearance::centreOnScreen(this);
    connect(ui->cmdOK, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->lblHomePage, &LinkLabel::clicked, this, [] { modHelp::OpenHomePage(); });
    connect(ui->lblCoBrand, &LinkLabel::clicked, this, [] { modHelp::OpenFullBrandPage(); });
    ui->cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

void frmAbout::keyPressEvent(QKeyEvent *event) {
    // OK is the cancel button too: Esc presses it rather than just hiding the box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui->cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::showModal() {
    frmAbout *box = forms::load<frmAbout>();
    shell::seam().runModal(box);
}
