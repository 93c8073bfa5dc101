/*
 * Builds the entry window and turns its controls into requests. The report button and action run
 * proceed, which checks the typed name and chosen date and either shows the refusal or emits
 * reportRequested; Open, About and closing only emit signals for the owner to act on. The three
 * date lists are filled once, and their positions map to day and month counted from 1 and to years
 * counted from FirstYear, a mapping that entry and showSavedEntry both rely on. Menu items and
 * link labels open fixed web pages through the Desktop.
 */
#include "windows/EntryWindow/EntryWindow.h"
#include "ui_EntryWindow.h"

#include "platform/Appearance.h"
#include "platform/Dialogs.h"
#include "platform/WebPages.h"
#include "windows/common/KeyFilter.h"
#include "windows/common/LazyPopup.h"
#include "windows/common/NameEdit.h"
#include "windows/common/WindowPlacement.h"

#include <QCloseEvent>

namespace orva {

EntryWindow::EntryWindow(Dialogs &dialogs, Desktop &desktop, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_desktop(desktop)
    , m_ui(std::make_unique<Ui::EntryWindow>()) {
    // Before the controls exist: a new frame re-styles every control it holds.
    setFixedBorder(this, Border::FixedSingle);
    m_ui->setupUi(this);
    setWindowTitle(windowCaption());
    for (QComboBox *list : {m_ui->dayList, m_ui->monthList, m_ui->yearList})
        buildPopupOnFirstOpen(list);
    wrapCaption(m_ui->openButton);
    centreOnScreen(this);
    connect(m_ui->nameEdit, &NameEdit::refused, this,
            [this] { inform(QStringLiteral("Please Enter only Letters")); });

    connect(m_ui->reportButton, &QPushButton::clicked, this, &EntryWindow::proceed);
    connect(m_ui->reportAction, &QAction::triggered, this, &EntryWindow::proceed);
    connect(m_ui->openButton, &QPushButton::clicked, this, &EntryWindow::openRequested);
    connect(m_ui->openAction, &QAction::triggered, this, &EntryWindow::openRequested);
    // Exit goes through close, so closeEvent turns it into closeRequested just like the close box.
    connect(m_ui->exitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->aboutAction, &QAction::triggered, this, &EntryWindow::aboutRequested);

    // Returns a fresh slot per page, capturing the page by value so each connection keeps its own.
    const auto opens = [this](WebPage page) { return [this, page] { openPage(m_desktop, page); }; };
    connect(m_ui->onlineHelpAction, &QAction::triggered, this, opens(WebPage::OnlineHelp));
    connect(m_ui->visitAction, &QAction::triggered, this, opens(WebPage::Home));
    connect(m_ui->updateAction, &QAction::triggered, this, opens(WebPage::Download));
    connect(m_ui->donateAction, &QAction::triggered, this, opens(WebPage::Donate));
    connect(m_ui->cobrandLink, &LinkLabel::clicked, this, opens(WebPage::CoBrand));
    connect(m_ui->fullBrandLink, &LinkLabel::clicked, this, opens(WebPage::FullBrand));
    connect(m_ui->discussionBanner, &LinkLabel::clicked, this, opens(WebPage::Home));

    pressFocusedButtonOnEnter(this);
    fillLists();
    focusFirstControl();
}

EntryWindow::~EntryWindow() = default;

void EntryWindow::fillLists() {
    m_ui->dayList->addItems(dayTexts());
    m_ui->monthList->addItems(monthNames());
    m_ui->yearList->addItems(yearTexts());
    // Index 0 makes a fresh entry read as day 1, month 1, FirstYear.
    m_ui->dayList->setCurrentIndex(0);
    m_ui->monthList->setCurrentIndex(0);
    m_ui->yearList->setCurrentIndex(0);
}

BirthEntry EntryWindow::entry() const {
    // Positions map to values: day index 14 gives day 15, year index 5 gives FirstYear + 5.
    return {m_ui->nameEdit->text(), m_ui->dayList->currentIndex() + 1, m_ui->monthList->currentIndex() + 1,
            FirstYear + m_ui->yearList->currentIndex()};
}

void EntryWindow::showSavedEntry(const SavedEntry &saved) {
    m_ui->nameEdit->setText(saved.name);
    // An absent part leaves its list where it was.
    if (saved.day)
        m_ui->dayList->setCurrentIndex(*saved.day - 1);
    if (saved.month)
        m_ui->monthList->setCurrentIndex(*saved.month - 1);
    if (saved.year)
        m_ui->yearList->setCurrentIndex(*saved.year - FirstYear);
}

void EntryWindow::bringToFront(Offer offer) {
    if (offer == Offer::CoBrand)
        m_ui->cobrandLink->raise();
    else
        m_ui->fullBrandLink->raise();
}

void EntryWindow::focusFirstControl() {
    m_ui->nameEdit->setFocus();
}

bool EntryWindow::proceed() {
    const CheckedEntry checked = checkEntry(entry());
    if (!checked.birth) {
        inform(checked.refusal);
        // When the check flags the name, the focus goes back to the name box.
        if (checked.focusName)
            m_ui->nameEdit->setFocus();
        return false;
    }
    Q_EMIT reportRequested(*checked.birth);
    return true;
}

void EntryWindow::inform(const QString &text) {
    m_dialogs.message(this, QMessageBox::Information, text);
}

void EntryWindow::closeEvent(QCloseEvent *event) {
    // Ignored, so the window stays open until whoever handles closeRequested acts.
    event->ignore();
    Q_EMIT closeRequested();
}

} // namespace orva
