/*
 * Runs the entry window, which fills the day, month and year lists and filters the name box
 * keystroke by keystroke. On Proceed it checks the chosen date and stores the name and date in the
 * shared birth data. It then writes the sign's reading into the report view, hides itself and
 * shows that view in its frame. Every close of this window raises the exit window, and a free
 * function picks which of two stacked offer labels is in front.
 */
#include "forms/frmMain/frmMain.h"
#include "ui_frmMain.h"

#include "engine/BirthData.h"
#include "engine/Calendar.h"
#include "engine/SunSign.h"
#include "files/SavedReport.h"
#include "forms/common/ImageList.h"
#include "forms/common/KeyPress.h"
#include "forms/frmAbout/frmAbout.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmNagScreen2/frmNagScreen2.h"
#include "shell/Appearance.h"
#include "shell/ExitFlow.h"
#include "shell/Forms.h"
#include "shell/Seam.h"
#include "shell/UpdateReminder.h"
#include "shell/WebLinks.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <cmath>

namespace {

// Every notice here is an information box with only an OK button.
void inform(QWidget *parent, const QString &text) {
    shell::seam().message(parent, text, shell::MsgIcon::Information, shell::MsgButtons::Ok);
}

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::frmMain>()) {
    setObjectName(QStringLiteral("frmMain"));
    ui->setupUi(this);
    appearance::setFixedBorder(this, appearance::Border::FixedSingle);
    appearance::wrapCaption(ui->cmdOpen);
    appearance::centreOnScreen(this);
    // Key presses in the name box reach eventFilter before the box does, which is how
    // txtName_KeyPress gets to see them.
    ui->txtName->installEventFilter(this);

    connect(ui->cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    connect(ui->mnuGetMyReport, &QAction::triggered, this, &frmMain::cmdProceed_Click);
    connect(ui->cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    connect(ui->mnuOpen, &QAction::triggered, this, &frmMain::cmdOpen_Click);
    // Menu Exit goes through close, so it too ends in closeEvent and raises the exit window.
    connect(ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->mnuOnline, &QAction::triggered, this, [] { modHelp::OpenOnlineHelp(); });
    connect(ui->mnuVisit, &QAction::triggered, this, [] { modHelp::OpenHomePage(); });
    connect(ui->mnuUpdate, &QAction::triggered, this, [] { modHelp::OpenDownloadPage(); });
    connect(ui->mnuDonate, &QAction::triggered, this, [] { modHelp::OpenDonatePage(); });
    connect(ui->mnuAbout, &QAction::triggered, this, [] { frmAbout::showModal(); });
    connect(ui->lblCobrand, &LinkLabel::clicked, this, [] { modHelp::OpenCoBrandPage(); });
    connect(ui->lblFullBrand, &LinkLabel::clicked, this, [] { modHelp::OpenFullBrandPage(); });
    connect(ui->Label61, &LinkLabel::clicked, this, [] { modHelp::OpenHomePage(); });

    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::Form_Load() {
    CheckUpdateReminder();
    for (int day = 1; day <= 31; ++day)
        ui->cboDate->addItem(QString::number(day));
    ui->cboMonth->addItems({QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                            QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
                            QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
                            QStringLiteral("October"), QStringLiteral("November"),
                            QStringLiteral("December")});
    // The year list spans 1900 to 2050, so index 0 is 1900.
    for (int year = 1900; year <= 2050; ++year)
        ui->cboYear->addItem(QString::number(year));
    ui->cboDate->setCurrentIndex(0);
    ui->cboMonth->setCurrentIndex(0);
    ui->cboYear->setCurrentIndex(0);
    ui->txtName->setFocus();
}

void frmMain::txtName_KeyPress(int &keyAscii) {
    // Lower-case letters become capitals by the ASCII offset of 32, so 'b' (98) becomes 'B' (66).
    if (keyAscii >= 'a' && keyAscii <= 'z') {
        keyAscii -= 32;
        return;
    }
    if (keyAscii >= 'A' && keyAscii <= 'Z')
        return;
    // Codes 13 and 8 are the characters that Enter and Backspace type; left unchanged, their key
    // press goes on to the box.
    if (keyAscii == ' ' || keyAscii == 13 || keyAscii == 8)
        return;
    // Any other character, digits included, brings up one message for each such character and is
    // dropped by the zero code.
    inform(this, QStringLiteral("Please Enter only Letters"));
    keyAscii = 0;
}

bool frmMain::eventFilter(QObject *watched, QEvent *event) {
    // True swallows the press once runKeyPress has inserted the edited text; false lets the box
    // handle it as usual.
    if (watched == ui->txtName && event->type() == QEvent::KeyPress)
        return runKeyPress(ui->txtName, static_cast<QKeyEvent *>(event),
                           [this](int &keyAscii) { txtName_KeyPress(keyAscii); });
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::ValidateInput() {
    if (ui->txtName->text().isEmpty()) {
        inform(this, QStringLiteral("Please Enter  Your Name !"));
        ui->txtName->setFocus();
        return false;
    }

    const int year = ui->cboYear->currentText().toInt();
    // Month and day are 0-based list positions, so 29 February is month 1, day 28.
    const int month = ui->cboMonth->currentIndex();
    const int day = ui->cboDate->currentIndex();
    // In a leap year position 28, the 29th, passes; in any other year it is refused.
    const int lastFebruaryDay = engine::isLeapYear(year) ? 28 : 27; // as day positions
    if (month == 1 && day > lastFebruaryDay) {
        inform(this, QStringLiteral("Please Enter Correct Date Or Month!"));
        return false;
    }

    // Positions 3, 5, 8 and 10 are April, June, September and November; day position 30, the 31st,
    // is the only listed day they lack.
    const bool thirtyDayMonth = month == 3 || month == 5 || month == 8 || month == 10;
    if (thirtyDayMonth && day == 30) {
        inform(this, QStringLiteral("Please Enter Correct Date Or Month !"));
        return false;
    }
    return true;
}

void frmMain::cmdProceed_Click() {
    if (!ValidateInput())
        return;

    // The shared birth data is written only after the checks pass, taking the trimmed texts the
    // lists show.
    engine::BirthData &birth = engine::CurrentBirthData();
    birth.PersonName = engine::trimSpaces(ui->txtName->text());
    birth.BirthYear = static_cast<qint16>(engine::trimSpaces(ui->cboYear->currentText()).toShort());
    birth.BirthMonth = engine::trimSpaces(ui->cboMonth->currentText());
    birth.BirthDay = static_cast<qint16>(engine::trimSpaces(ui->cboDate->currentText()).toShort());

    // The reading is written into the report view before this window hides and the frame shows
    // that view.
    GenerateReport();
    hide();
    exitflow::HideExitWindow();
    frmDisplay::showInFrame();
}

void frmMain::GenerateReport() {
    const std::optional<engine::Sign> sign =
        engine::resolveSign(ui->cboMonth->currentIndex(), ui->cboDate->currentIndex());
    if (!sign)
        return;
    const engine::SignReading &reading = engine::readingFor(*sign);
    // When this creates the report view, the view's constructor also puts it into the frame.
    frmDisplay *view = forms::load<frmDisplay>();
    // The picture is drawn for the view's pixel ratio, so a dense screen gets a sharp one.
    view->writeReading(reading, imgList::picture(reading.PictureIndex, view->devicePixelRatioF()));
}

void frmMain::cmdOpen_Click() {
    savedreport::OpenWithDialog(this);
}

void frmMain::Form_Unload() {
    exitflow::RaiseExitWindow();
}

void frmMain::closeEvent(QCloseEvent *event) {
    Form_Unload();
    event->accept();
}

void CoBrand_Randomize() {
    frmMain *entry = forms::loaded<frmMain>();
    if (!entry)
        return;
    const float r = shell::seam().randomUnit();
    // Single precision and round-half-to-even, so 1 and 7 come up half as often.
    const auto drawn = static_cast<qint16>(std::nearbyint(r * 6.0f + 1.0f));
    // Odd draws raise the cobrand label and even ones the full-brand label; a draw of 7 raises
    // neither, so the stacking stays as it was.
    if (drawn == 1 || drawn == 3 || drawn == 5)
        entry->controls()->lblCobrand->raise();
    else if (drawn == 2 || drawn == 4 || drawn == 6)
        entry->controls()->lblFullBrand->raise();
}
