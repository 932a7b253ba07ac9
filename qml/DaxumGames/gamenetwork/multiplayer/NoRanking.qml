import QtQuick

// The ranking strategy of games without rankings: every player ranks 0.
Item {
    function getRanking() {
        return 0
    }
}
