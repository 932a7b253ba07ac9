import QtQuick

Item {
    unknownProperty: 1
}
