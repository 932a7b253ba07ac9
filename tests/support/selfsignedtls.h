#pragma once

#include <QSslConfiguration>

// Server-side TLS with a self-signed certificate for 127.0.0.1, which clients
// that check certificates must refuse.
QSslConfiguration selfSignedTls();
