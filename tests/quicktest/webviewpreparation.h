#pragma once

// Run before the runner's application object exists: the web view runner prepares
// Qt WebView there as the time tracker does, the plain runner has nothing to prepare.
// Each runner executable links its own definition; the rest of the runner is shared.
void prepareWebView();
