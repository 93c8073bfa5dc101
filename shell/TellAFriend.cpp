/*
 * Checks the refer-a-friend form and builds the request address that sends it. Each check returns
 * the first message that applies, or an empty string when every test passes, so callers take empty
 * as success.
 */
#include "shell/TellAFriend.h"

#include "shell/WebLinks.h"

#include <QUrl>

#include <utility>

namespace modTellAFriend {

namespace {
// A field still holding its hint text counts as empty, the same as one left blank.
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
    // Typed texts are query values and are encoded; the program's own folder
    // address is a constant made only of characters a query may hold, so it
    // goes in as it stands.
    const std::pair<const char *, const QString *> typed[] = {{"taf1=", &fields.SenderName},
                                                              {"&taf2=", &fields.SenderEmail},
                                                              {"&taf3=", &fields.Message},
                                                              {"&taf4=", &fields.FriendName},
                                                              {"&taf5=", &fields.FriendEmail}};

    QByteArray address = web::tellAFriendScript().toUtf8();
    address += '?';
    // Each value is percent-encoded, so the space in "Ann Lee" becomes %20 and an '&' in the
    // message becomes %26 and cannot split the query.
    for (const auto &[key, value] : typed) {
        address += key;
        address += QUrl::toPercentEncoding(*value);
    }
    address += "&taf6=";
    address += web::programFolder().toUtf8();
    return address;
}

} // namespace modTellAFriend
