/*
 * Decides at start-up whether to offer an update check, keeping the last reminder date as encoded
 * text in the Settings section. A missing or unreadable date is replaced by today without asking.
 */
#include "shell/UpdateReminder.h"

#include "files/LineCodec.h"
#include "shell/Seam.h"
#include "shell/WebLinks.h"

#include <QDate>

namespace {

constexpr qint64 kQuietDays = 14;

// ISO 8601, so the value reads back the same whatever the user's locale.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

QString section() {
    return QStringLiteral("Settings");
}

QString key() {
    return modHelp::EncodeText(QStringLiteral("ReminderDate"));
}

} // namespace

void CheckUpdateReminder() {
    shell::Seam &seam = shell::seam();
    const QDate today = seam.today();
    const auto storeToday = [&] {
        seam.setSetting(section(), key(), modHelp::EncodeText(today.toString(kDateFormat)));
    };

    const QString stored = modHelp::DecodeText(seam.setting(section(), key()));
    const QDate last = QDate::fromString(stored, kDateFormat);
    if (!last.isValid()) {
        // First run, or a value nobody can read: start counting from today.
        storeToday();
        return;
    }

    // daysTo(last) is negative for a past date: stored ten days ago gives -10 and stays quiet,
    // twenty days ago gives -20 and asks; a date over 14 days ahead also asks.
    const qint64 days = today.daysTo(last);
    if (days >= -kQuietDays && days <= kQuietDays)
        return;

    const shell::MsgAnswer answer =
        seam.message(nullptr,
                     QStringLiteral("There maybe an update to this software available") + QLatin1Char('\r') +
                         QStringLiteral("Do you want to check for an update?"),
                     shell::MsgIcon::Information, shell::MsgButtons::YesNo);
    // Today is stored whatever the answer, so No also waits another 14 days.
    storeToday();
    if (answer == shell::MsgAnswer::Yes)
        modHelp::OpenDownloadPage();
}
