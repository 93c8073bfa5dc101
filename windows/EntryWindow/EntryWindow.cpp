#include "windows/EntryWindow/EntryWindow.h"
#include "ui_EntryWindow.h"

#include "platform/Appearance.h"
#include "platform/Seam.h"
#include "platform/WebPages.h"
#include "windows/common/KeyFilter.h"
#include "windows/common/LazyPopup.h"
#include "windows/common/NameEdit.h"
#include "windows/common/WindowPlacement.h"

#include <QCloseEvent>

namespace orva {

EntryWindow::EntryWindow(Seam &seam, QWidget *parent)
    : QMainWindow(parent)
    , m_seam(seam)
    , m_ui(std::make_unique<Ui::EntryWindow>()) {
    m_ui->setupUi(this);
    for (QComboBox *list : {m_ui->cboDate, m_ui->cboMonth, m_ui->cboYear})
        buildPopupOnFirstOpen(list);
    setFixedBorder(this, Border::FixedSingle);
    wrapCaption(m_ui->cmdOpen);
    centreOnScreen(this);
    connect(m_ui->txtName, &NameEdit::refused, this,
            [this] { inform(QStringLiteral("Please Enter only Letters")); });

    connect(m_ui->cmdProceed, &QPushButton::clicked, this, &EntryWindow::proceed);
    connect(m_ui->mnuGetMyReport, &QAction::triggered, this, &EntryWindow::proceed);
    connect(m_ui->cmdOpen, &QPushButton::clicked, this, &EntryWindow::openRequested);
    connect(m_ui->mnuOpen, &QAction::triggered, this, &EntryWindow::openRequested);
    connect(m_ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->mnuAbout, &QAction::triggered, this, &EntryWindow::aboutRequested);

    const auto opens = [this](WebPage page) { return [this, page] { openPage(m_seam, page); }; };
    connect(m_ui->mnuOnline, &QAction::triggered, this, opens(WebPage::OnlineHelp));
    connect(m_ui->mnuVisit, &QAction::triggered, this, opens(WebPage::Home));
    connect(m_ui->mnuUpdate, &QAction::triggered, this, opens(WebPage::Download));
    connect(m_ui->mnuDonate, &QAction::triggered, this, opens(WebPage::Donate));
    connect(m_ui->lblCobrand, &LinkLabel::clicked, this, opens(WebPage::CoBrand));
    connect(m_ui->lblFullBrand, &LinkLabel::clicked, this, opens(WebPage::FullBrand));
    connect(m_ui->Label61, &LinkLabel::clicked, this, opens(WebPage::Home));

    pressFocusedButtonOnEnter(this);
    fillLists();
    focusFirstControl();
}

EntryWindow::~EntryWindow() = default;

void EntryWindow::fillLists() {
    m_ui->cboDate->addItems(dayTexts());
    m_ui->cboMonth->addItems(monthNames());
    m_ui->cboYear->addItems(yearTexts());
    m_ui->cboDate->setCurrentIndex(0);
    m_ui->cboMonth->setCurrentIndex(0);
    m_ui->cboYear->setCurrentIndex(0);
}

BirthEntry EntryWindow::entry() const {
    return {m_ui->txtName->text(), m_ui->cboDate->currentIndex() + 1, m_ui->cboMonth->currentIndex() + 1,
            FirstYear + m_ui->cboYear->currentIndex()};
}

void EntryWindow::showSavedEntry(const SavedEntry &saved) {
    m_ui->txtName->setText(saved.name);
    if (saved.day)
        m_ui->cboDate->setCurrentIndex(*saved.day - 1);
    if (saved.month)
        m_ui->cboMonth->setCurrentIndex(*saved.month - 1);
    if (saved.year)
        m_ui->cboYear->setCurrentIndex(*saved.year - FirstYear);
}

void EntryWindow::bringToFront(Offer offer) {
    if (offer == Offer::CoBrand)
        m_ui->lblCobrand->raise();
    else
        m_ui->lblFullBrand->raise();
}

void EntryWindow::focusFirstControl() {
    m_ui->txtName->setFocus();
}

void EntryWindow::proceed() {
    const CheckedEntry checked = checkEntry(entry());
    if (!checked.birth) {
        inform(checked.refusal);
        if (checked.focusName)
            m_ui->txtName->setFocus();
        return;
    }
    Q_EMIT reportRequested(*checked.birth);
}

void EntryWindow::inform(const QString &text) {
    m_seam.message(this, text, MsgIcon::Information, MsgButtons::Ok);
}

void EntryWindow::closeEvent(QCloseEvent *event) {
    event->accept();
    Q_EMIT closed();
}

} // namespace orva
