#pragma once

#include <QString>
#include <QUrl>

namespace orva {

// Every web address of the program is built from one base, so the site can
// move in one line.
QString siteBase();          // "https://www.lunevale.example"
QString homePage();          // the site's root, ending in "/"
QString programFolder();     // this program's folder on the site, ending in "/"
QString tellAFriendScript(); // the refer-a-friend script

// The vendor's pages that menus and link labels open.
enum class WebPage {
    OnlineHelp,
    Download,
    Home,
    Donate,
    CoBrand,
    FullBrand,
    SoftwareCatalogue,
};

QUrl addressOf(WebPage page);

} // namespace orva
