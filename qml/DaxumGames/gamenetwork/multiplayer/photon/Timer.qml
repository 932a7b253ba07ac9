import QtQuick

// A browser timer of the shims (Polyfills.js).
Timer {
}
