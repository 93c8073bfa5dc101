/*
 * Builds every page address by appending a fixed path to one base string, and maps each WebPage
 * value to its address as a strictly parsed QUrl.
 */
#include "engine/WebAddresses.h"

namespace orva {

namespace {
// The vendor's site. lunevale.example is reserved, so nothing real is reached
// until the vendor's own domain goes here.
constexpr auto kSiteBase = "https://www.lunevale.example";

// The path is joined with no separator added, so it must start with "/" to follow the host.
QString under(const char *path) {
    return siteBase() + QLatin1String(path);
}
} // namespace

QString siteBase() {
    return QString::fromLatin1(kSiteBase);
}
QString homePage() {
    return under("/");
}
QString programFolder() {
    return under("/zudadoror/");
}
QString tellAFriendScript() {
    return under("/tellafriend/refer.php");
}

QUrl addressOf(WebPage page) {
    QString address;
    switch (page) {
    case WebPage::OnlineHelp:
        // programFolder() already ends in "/", so the file name follows it directly.
        address = programFolder() + QStringLiteral("help.html");
        break;
    case WebPage::Download:
        address = programFolder() + QStringLiteral("download.html");
        break;
    case WebPage::Home:
        address = homePage();
        break;
    case WebPage::Donate:
        address = under("/help/donate.html");
        break;
    case WebPage::CoBrand:
        address = under("/help/co-brand.html");
        break;
    case WebPage::FullBrand:
        address = under("/help/fully-branded.html");
        break;
    case WebPage::SoftwareCatalogue:
        address = under("/software/catalogue.html");
        break;
    }
    // StrictMode makes QUrl reject malformed text, giving an invalid QUrl rather than a corrected
    // one.
    return QUrl(address, QUrl::StrictMode);
}

} // namespace orva
