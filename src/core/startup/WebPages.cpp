/*
 * The two page openers share one helper, which reads the address anew on every call. An empty
 * setting counts as no address, so the shipped file is located and opened instead.
 */
#include "core/startup/WebPages.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Deployment.h"

namespace Orbek::WebPages {
namespace {

void Open(std::string_view addressSetting, std::string_view shippedPage) {
    if (const std::string address = Deployment::Text(addressSetting); !address.empty())
        Browser::Open(address);
    else
        Browser::OpenFile(Assets::Locate(shippedPage));
}

} // namespace

void OpenTermsOfUse() {
    Open("termsUrl", "Assets/GameMain/Pages/terms.html");
}

void OpenPrivacyPolicy() {
    Open("privacyUrl", "Assets/GameMain/Pages/privacy.html");
}

} // namespace Orbek::WebPages
