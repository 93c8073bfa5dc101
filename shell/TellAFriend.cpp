#include "shell/TellAFriend.h"

#include "shell/WebLinks.h"

#include <QUrl>

#include <utility>

namespace modTellAFriend {

namespace {
bool isBlank(const QString &text, QLatin1String hint) {
    return text.isEmpty() || text == hint;
}
} // namespace

QString checkAddresses(const TellAFriendFields &fields) {
    if (fields.SenderEmail == fields.FriendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    const QLatin1Char at('@');
    const QLatin1Char dot('.');
    if (!fields.SenderEmail.contains(at) || !fields.FriendEmail.contains(at))
        return QStringLiteral("Please Enter Proper Email Address");
    if (!fields.SenderEmail.contains(dot) || !fields.FriendEmail.contains(dot))
        return QStringLiteral("Please Enter Proper Email Address");
    return {};
}

QString checkFilled(const TellAFriendFields &fields) {
    if (isBlank(fields.SenderName, HintName))
        return QStringLiteral("Please Enter Your Name");
    if (isBlank(fields.SenderEmail, HintEmail))
        return QStringLiteral("Please Enter Your Email");
    if (isBlank(fields.Message, HintMessage))
        return QStringLiteral("Please Enter Your Message");
    if (isBlank(fields.FriendName, HintFriendName))
        return QStringLiteral("Please Enter Your Friend's Name");
    if (isBlank(fields.FriendEmail, HintFriendEmail))
        return QStringLiteral("Please Enter Your Friend's Email");
    return {};
}

QByteArray requestAddress(const TellAFriendFields &fields) {
    // The folder address is a value like the others; encoded, its "/" and ":"
    // reach the script as they are meant.
    const QString folder = web::programFolder();
    const std::pair<const char *, const QString *> pairs[] = {
        {"taf1=", &fields.SenderName},  {"&taf2=", &fields.SenderEmail}, {"&taf3=", &fields.Message},
        {"&taf4=", &fields.FriendName}, {"&taf5=", &fields.FriendEmail}, {"&taf6=", &folder}};

    QByteArray address = web::tellAFriendScript().toUtf8();
    address += '?';
    for (const auto &[key, value] : pairs) {
        address += key;
        address += QUrl::toPercentEncoding(*value);
    }
    return address;
}

} // namespace modTellAFriend
