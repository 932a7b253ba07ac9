/*
 * The plain runner's prepareWebView, which has nothing to set up.
 */
#include "webviewpreparation.h"

void prepareWebView()
{
}
