#pragma once

/// Each opens the address that the deployment gives, or without one the page that ships with the game.
namespace Orbek::WebPages {

void OpenTermsOfUse();
void OpenPrivacyPolicy();

} // namespace Orbek::WebPages
