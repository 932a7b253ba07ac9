import QtQuick
import Daxum

EntityBase {
    entityType: "broken"
    NoSuchType {}
}
