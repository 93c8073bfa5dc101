/*
 * Shows the update question at most once per quiet period. The last date asked is kept in the
 * settings as encoded ISO text, and the question comes only when that date is more than 14 days
 * from today in either direction. Today is then stored again.
 */
#include "app/UpdateReminder.h"

#include "files/Cp1252.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/WebPages.h"

#include <QDate>

namespace orva {

namespace {

constexpr qint64 kQuietDays = 14;

// ISO 8601, so the value reads back the same whatever the user's locale.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

QString section() {
    return QStringLiteral("Settings");
}

QString key() {
    return encodeText(QStringLiteral("ReminderDate"));
}

} // namespace

void checkUpdateReminder(Dialogs &dialogs, Desktop &desktop, Clock &clock, Settings &settings) {
    const QDate today = clock.today();
    const auto storeToday = [&] {
        settings.write(section(), key(), encodeText(today.toString(kDateFormat)));
    };

    const QString stored = decodeText(settings.read(section(), key()));
    const QDate last = QDate::fromString(stored, kDateFormat);
    if (!last.isValid()) {
        // First run, or a value nobody can read: start counting from today.
        storeToday();
        return;
    }

    // daysTo gives the stored date minus today, so a past date is negative. A date stored 20 days
    // ago gives -20, outside -14..14, so the question comes; one stored 14 days ago gives -14 and
    // stays quiet.
    const qint64 days = today.daysTo(last);
    if (days >= -kQuietDays && days <= kQuietDays)
        return;

    const QMessageBox::StandardButton answer =
        dialogs.message(nullptr, QMessageBox::Information,
                        QStringLiteral("There maybe an update to this software available") +
                            QLatin1Char('\r') + QStringLiteral("Do you want to check for an update?"),
                        QMessageBox::Yes | QMessageBox::No);
    // Stored whatever the answer, so No also silences the question for the next period.
    storeToday();
    if (answer == QMessageBox::Yes)
        openPage(desktop, WebPage::Download);
}

} // namespace orva
