#pragma once

#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmMain/frmMain.h"
#include "shell/Forms.h"
#include "shell/Program.h"

#include "ui_frmMain.h"

#include <QApplication>

namespace testing {

// Destroys every window the program loaded, so each test starts from nothing.
inline void unloadEverything() {
    for (QWidget *window : forms::loadedWindows())
        delete window;
    QApplication::processEvents();
    program::resetForTesting();
}

// The report for ANN LEE, born 5 January 1980, asked for the way the user
// asks for it; the report view, or nullptr if none was made.
inline frmDisplay *showAnnLeeReport() {
    frmMain *entry = forms::load<frmMain>();
    entry->show();
    Ui::frmMain *ui = entry->controls();
    ui->txtName->setText(QStringLiteral("ANN LEE"));
    ui->cboDate->setCurrentIndex(4);
    ui->cboMonth->setCurrentIndex(0);
    ui->cboYear->setCurrentIndex(80);
    entry->cmdProceed_Click();
    return forms::loaded<frmDisplay>();
}

} // namespace testing
