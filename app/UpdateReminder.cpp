#include "app/UpdateReminder.h"

#include "files/Cp1252.h"
#include "platform/Seam.h"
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

void checkUpdateReminder(Seam &seam) {
    const QDate today = seam.today();
    const auto storeToday = [&] {
        seam.setSetting(section(), key(), encodeText(today.toString(kDateFormat)));
    };

    const QString stored = decodeText(seam.setting(section(), key()));
    const QDate last = QDate::fromString(stored, kDateFormat);
    if (!last.isValid()) {
        // First run, or a value nobody can read: start counting from today.
        storeToday();
        return;
    }

    const qint64 days = today.daysTo(last);
    if (days >= -kQuietDays && days <= kQuietDays)
        return;

    const MsgAnswer answer =
        seam.message(nullptr,
                     QStringLiteral("There maybe an update to this software available") + QLatin1Char('\r') +
                         QStringLiteral("Do you want to check for an update?"),
                     MsgIcon::Information, MsgButtons::YesNo);
    storeToday();
    if (answer == MsgAnswer::Yes)
        openPage(seam, WebPage::Download);
}

} // namespace orva
