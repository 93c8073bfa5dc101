/*
 * Shows the reading as a rich-text report that can be saved or printed. The constructor wires up
 * the buttons and link labels. Form_Load then hooks link detection on the text control and fills
 * it from currentInputs, which reads the birth data, the entry window and the report view, each
 * only if it is loaded. Closing or destroying the window removes the hook through Form_Unload.
 * Print goes through the seam's print dialog and prints either the whole document or only the
 * selection; a non-empty failure text from printtofile is shown in a message box.
 */
#include "forms/frmSave/frmSave.h"
#include "ui_frmDisplay.h"
#include "ui_frmMain.h"
#include "ui_frmSave.h"

#include "engine/BirthData.h"
#include "files/SavedReport.h"
#include "forms/common/LinkLabel.h"
#include "forms/frmDisplay/TextFit.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmSave/PrintToFile.h"
#include "forms/frmSave/modRTB.h"
#include "shell/Appearance.h"
#include "shell/Forms.h"
#include "shell/Seam.h"
#include "shell/WebLinks.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {
// The two banners at the top stand centred on one line.
constexpr int kBannerCentreTwips = 3855;
} // namespace

frmSave::frmSave(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmSave>()) {
    ui->setupUi(this);
    appearance::setFixedBorder(this, appearance::Border::FixedSingle);
    connect(ui->cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
    connect(ui->cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);
    connect(ui->lblCobrand, &LinkLabel::clicked, this, [] { modHelp::OpenCoBrandPage(); });
    connect(ui->lblFullBrand, &LinkLabel::clicked, this, [] { modHelp::OpenFullBrandPage(); });
    connect(ui->Label1, &LinkLabel::clicked, this, [] { modHelp::OpenHomePage(); });
    connect(ui->Label14, &LinkLabel::clicked, this, [] { modHelp::OpenHomePage(); });
    textfit::fitToTextCentred(ui->Label1, kBannerCentreTwips);
    textfit::fitToTextCentred(ui->Label14, kBannerCentreTwips);
    appearance::centreOnScreen(this);
    // Runs after setupUi because it writes into the text control.
    Form_Load();
}

frmSave::~frmSave() {
    // A window destroyed without being closed still takes its hook with it.
    Form_Unload();
}

void frmSave::showModal() {
    frmSave *window = forms::load<frmSave>();
    shell::seam().runModal(window);
}

report::Inputs frmSave::currentInputs() {
    report::Inputs in;
    in.personName = engine::CurrentBirthData().PersonName;
    // Each window is read only when it is loaded; a field whose window is absent keeps the value
    // Inputs gives it by default.
    if (const frmMain *entry = forms::loaded<frmMain>()) {
        const Ui::frmMain *lists = entry->controls();
        in.dateText = report::dateText(lists->cboMonth->currentText(), lists->cboDate->currentText(),
                                       lists->cboYear->currentText());
    }
    if (const frmDisplay *view = forms::loaded<frmDisplay>()) {
        const Ui::frmDisplay *labels = view->controls();
        in.sunSign = labels->lblSunSignYourSunSign->text();
        in.positiveTraits = labels->lblPositiveTraits->text();
        in.negativeTraits = labels->lblNegativeTraits->text();
        in.luckyFlower = labels->lblLuckyFlower->text();
        in.luckyPlants = labels->lblLuckyPlants->text();
        in.flowerPlantDesc = labels->lblFlowerPlantDesc->text();
    }
    in.vendorAddress = web::homePage();
    return in;
}

void frmSave::Form_Load() {
    // The hook goes on before the text is inserted, so the document's change signal marks the
    // addresses in the inserted runs.
    modRTB::EnableUrlDetect(ui->RTB, this);
    QTextCursor caret(ui->RTB->document());
    report::insertRuns(caret, report::runs(currentInputs()));
    // The document opens at its first line, with nothing selected.
    ui->RTB->moveCursor(QTextCursor::Start);
    // First in the tab order; the window would otherwise open on Save, which
    // comes first among its children.
    ui->RTB->setFocus();
}

void frmSave::Form_Unload() {
    // The hook follows the last control enabled. If another window has taken it, or this one
    // already released it, nothing is undone, so the close and the destructor can both call this.
    if (modRTB::hookedControl() == ui->RTB)
        modRTB::DisableUrlDetect();
}

void frmSave::closeEvent(QCloseEvent *event) {
    Form_Unload();
    event->accept();
}

void frmSave::keyPressEvent(QKeyEvent *event) {
    // The window has no cancel button: Esc does not close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSave::cmdSave_Click() {
    savedreport::SaveCurrentReport(this);
}

void frmSave::cmdPrint_Click() {
    const QTextCursor selection = ui->RTB->textCursor();
    QPrinter printer(QPrinter::HighResolution);
    shell::PrintRequest request;
    // The dialog offers Selection only if text was selected when Print was pressed.
    request.selectionPreset = selection.hasSelection();
    if (!shell::seam().printDialog(this, printer, request))
        return;
    const QTextDocumentFragment fragment = selection.selection();
    // Printing just the selection needs both the user's choice and an actual selection; otherwise
    // the whole document is printed.
    const bool selectionOnly = request.printSelectionOnly && selection.hasSelection();
    const QString failure = printtofile::print(printer, [&](QPrinter &target) {
        report::print(*ui->RTB->document(), selectionOnly ? &fragment : nullptr, target);
    });
    if (!failure.isEmpty())
        shell::seam().message(this, QStringLiteral("The report could not be printed.\n") + failure,
                              shell::MsgIcon::Critical, shell::MsgButtons::Ok);
}
