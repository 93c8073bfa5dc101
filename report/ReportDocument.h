#pragma once

#include "engine/Report.h"

#include <QList>
#include <QString>
#include <QTextCharFormat>

#include <optional>

class QTextCursor;
class QTextDocument;

// The printable report, built without any window so it can be checked on its own.
namespace orva {

// One piece of text and the format change made just before it goes in. No
// change means it takes whatever format is in force at the caret.
struct ReportRun {
    QString text;
    std::optional<QTextCharFormat> change;
};

// Line break inside the report text.
inline constexpr QStringView LineBreak = u"\r\n";

// Born 5 January 1980 gives "January/5/1980", as the date lists show it.
QString dateOfBirthText(const BirthData &birth);

QTextCharFormat headingFormat(); // bold, black
QTextCharFormat valueFormat();   // regular, bright red

// The eighteen runs of a report, in order; `vendorAddress` signs it.
QList<ReportRun> reportRuns(const Report &report, const QString &vendorAddress);

// Inserts the runs at the cursor, which moves to the end of each. A CR LF pair
// becomes one paragraph break, so the document's plain text holds one line
// break per CR LF.
void insertRuns(QTextCursor &cursor, const QList<ReportRun> &runs);
// Fills an empty document with the report's runs.
void buildReportDocument(QTextDocument &document, const Report &report, const QString &vendorAddress);

} // namespace orva
