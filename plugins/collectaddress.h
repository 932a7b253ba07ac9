#pragma once

class QUrl;

// Whether analytics data may travel to the address: https anywhere, plain http
// to the loopback host alone (local test servers).
bool isAcceptableCollectAddress(const QUrl& url);
