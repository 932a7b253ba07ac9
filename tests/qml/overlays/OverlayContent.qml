import QtQuick

Rectangle {
    objectName: "overlayContent"
    width: 80
    height: 80
}
