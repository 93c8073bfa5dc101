#pragma once

#include <QUrl>

namespace orva {

// The desktop's handler for web addresses.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens `url` in the default browser; the desktop's answer is not looked at.
    virtual void openUrl(const QUrl &url) = 0;
};

class QtDesktop final : public Desktop {
public:
    void openUrl(const QUrl &url) override;
};

} // namespace orva
