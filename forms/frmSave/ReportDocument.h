#pragma once

#include <QList>
#include <QString>
#include <QTextCharFormat>

#include <optional>

class QPrinter;
class QTextCursor;
class QTextDocument;
class QTextDocumentFragment;

// The printable report, built without any window so it can be checked on its own.
namespace report {

// Everything the document is made of, as the windows hold it at the time.
struct Inputs {
    QString personName;
    QString dateText; // month/day/year as the entry window's lists show them
    QString sunSign;
    QString positiveTraits;
    QString negativeTraits;
    QString luckyFlower;
    QString luckyPlants;
    QString flowerPlantDesc;
    QString vendorAddress;
};

// One piece of text and the format change made just before it goes in. No
// change means it takes whatever format is in force at the caret.
struct Run {
    QString text;
    std::optional<QTextCharFormat> change;
};

// Line break inside the report text.
inline constexpr QStringView LineBreak = u"\r\n";

// "January", "5", "1980" give "January/5/1980".
QString dateText(const QString &month, const QString &day, const QString &year);

QTextCharFormat headingFormat(); // bold, black
QTextCharFormat valueFormat();   // regular, bright red

// The eighteen runs of a report, in order.
QList<Run> runs(const Inputs &in);

// Inserts the runs at the cursor, which moves to the end of each. A CR LF pair
// becomes one paragraph break, so the document's plain text holds one line
// break per CR LF.
void insertRuns(QTextCursor &cursor, const QList<Run> &runs);

// Prints `document` (or only `selection` when given) on `printer`, one page
// after another, without page numbers, at the document's own font sizes.
void print(const QTextDocument &document, const QTextDocumentFragment *selection, QPrinter &printer);

} // namespace report
