import QtQuick

// The list with its entries side by side in one row, 2 pixels apart; it flicks
// vertically like the column list.
ZMListView {
    column.columns: 0
    column.rows: 1
}
