import QtQuick

// A level base file without dependencies.
Item {
    objectName: "meadow"
}
