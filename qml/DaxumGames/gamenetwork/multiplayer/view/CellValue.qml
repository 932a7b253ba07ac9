import QtQml

// The title and the value of a cell, as a record.
QtObject {
    property string text
    property var value
}
