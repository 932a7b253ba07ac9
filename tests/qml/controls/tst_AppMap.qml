import QtQuick
import QtTest
import QtPositioning
import Daxum
import "../fixture"

// The map: its projection and view changes, the kinetic run-out after a drag, pinch,
// wheel and tap, and the user's position fed as plain values and from an NMEA log.
AppTestCase {
    id: testCase
    name: "AppMap"

    readonly property var berlin: QtPositioning.coordinate(52.52, 13.405)

    Component {
        id: mapComponent
        AppMap {
            width: 400
            height: 400
            center: testCase.berlin
            zoomLevel: 12
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "mapClicked"
    }

    function createMap(properties) {
        const map = createTemporaryObject(mapComponent, testCase, properties || {})
        clickSpy.target = map
        clickSpy.clear()
        return map
    }

    // Where the coordinate shows now, from the centre of the view.
    function shownOffset(map, coordinate) {
        const point = map.fromCoordinate(coordinate, false)
        return Qt.point(point.x - map.width / 2, point.y - map.height / 2)
    }

    function comparePoint(actual, expected, tolerance, message) {
        verify(Math.abs(actual.x - expected.x) <= tolerance && Math.abs(actual.y - expected.y) <= tolerance,
               message + ": " + actual + " instead of " + expected)
    }

    function test_roundTrip_data() {
        const rows = []
        for (const zoom of [0, 10, 18]) {
            for (const place of [[0, 0], [52.52, 13.405], [-33.87, 151.21]])
                rows.push({ tag: place + " at " + zoom, zoom: zoom, latitude: place[0], longitude: place[1] })
        }
        return rows
    }

    function test_roundTrip(data) {
        const coordinate = QtPositioning.coordinate(data.latitude, data.longitude)
        const map = createMap({ zoomLevel: data.zoom,
                                center: QtPositioning.coordinate(data.latitude + 0.0003, data.longitude - 0.0002) })
        const point = map.fromCoordinate(coordinate)
        verify(!isNaN(point.x), "the coordinate is in view")
        const back = map.toCoordinate(point)
        verify(Math.abs(back.latitude - data.latitude) < 1e-6, back.latitude)
        verify(Math.abs(back.longitude - data.longitude) < 1e-6, back.longitude)
    }

    function test_panMovesTheCenterByScreenPixels() {
        const map = createMap()
        map.pan(100, 0)
        comparePoint(shownOffset(map, berlin), Qt.point(-100, 0), 1e-6, "the old centre lies 100 px west")
        verify(map.center.longitude > berlin.longitude, "the centre moved east")
        map.bearing = 90
        const before = QtPositioning.coordinate(map.center.latitude, map.center.longitude)
        map.pan(0, -50)
        comparePoint(shownOffset(map, before), Qt.point(0, 50), 1e-6, "with bearing, pan goes by the screen")
    }

    // The bearing is the direction shown at the top: at 90 east is up and north lies left.
    function test_bearingTurnsTheWorld() {
        const map = createMap({ bearing: 90 })
        const north = QtPositioning.coordinate(berlin.latitude + 0.01, berlin.longitude)
        const east = QtPositioning.coordinate(berlin.latitude, berlin.longitude + 0.01)
        const northOffset = shownOffset(map, north)
        const eastOffset = shownOffset(map, east)
        verify(northOffset.x < -10 && Math.abs(northOffset.y) < 1e-6, "north shows left: " + northOffset)
        verify(eastOffset.y < -10 && Math.abs(eastOffset.x) < 1e-6, "east shows up: " + eastOffset)
        map.bearing = -90
        compare(map.bearing, 270)
    }

    function test_alignCoordinateToPoint_data() {
        return [{ tag: "north up", bearing: 0 }, { tag: "turned", bearing: 33 }]
    }

    function test_alignCoordinateToPoint(data) {
        const map = createMap({ bearing: data.bearing })
        const place = QtPositioning.coordinate(52.4, 13.6)
        map.alignCoordinateToPoint(place, Qt.point(50, 60))
        comparePoint(map.fromCoordinate(place), Qt.point(50, 60), 1e-6, "the coordinate lies at the point")
    }

    function test_visibleRegionFitsTheShape_data() {
        return [{ tag: "north up", bearing: 0 }, { tag: "turned", bearing: 45 }]
    }

    function test_visibleRegionFitsTheShape(data) {
        const map = createMap({ bearing: data.bearing, zoomLevel: 3 })
        const region = QtPositioning.circle(QtPositioning.coordinate(48.1, 11.6), 5000)
        map.visibleRegion = region
        const edges = [0, 90, 180, 270].map(azimuth => region.center.atDistanceAndAzimuth(5000, azimuth))
        for (const edge of edges)
            verify(!isNaN(map.fromCoordinate(edge).x), "the circle's edge " + edge + " is in view")
        if (data.bearing !== 0)
            return
        map.zoomLevel += 0.1
        verify(edges.some(edge => isNaN(map.fromCoordinate(edge).x)), "no larger zoom shows all of it")
    }

    function test_badInputChangesNothing() {
        const map = createMap()
        map.zoomLevel = 25
        compare(map.zoomLevel, 20)
        map.zoomLevel = -3
        compare(map.zoomLevel, 0)
        map.zoomLevel = 12
        map.center = QtPositioning.coordinate()
        compare(map.center, berlin)
        map.visibleRegion = QtPositioning.shape()
        compare(map.zoomLevel, 12)
        compare(map.center, berlin)
        verify(!map.toCoordinate(Qt.point(-10, 20)).isValid, "outside the view with clip")
        verify(map.toCoordinate(Qt.point(-10, 20), false).isValid, "outside the view without clip")
        verify(isNaN(map.fromCoordinate(QtPositioning.coordinate(10, 10)).x), "a far place with clip")
    }

    function test_mapItemsAreListedOnce() {
        const map = createMap()
        const circle = map._userPositionView.circle
        const before = map.mapItems.length
        map.addMapItem(circle)
        map.addMapItem(circle)
        compare(map.mapItems.length, before + 1)
        compare(circle.parent, map)
        map.removeMapItem(circle)
        map.removeMapItem(circle)
        compare(map.mapItems.length, before)
    }

    function test_runOut_data() {
        return [
            { tag: "1000 px/s", velocity: 1000, duration: 700, distance: 1000 / 650 * 100 },
            { tag: "5000 px/s", velocity: 5000, duration: 1500, distance: 2000 },
            { tag: "10000 px/s", velocity: 10000, duration: 1500, distance: 4000 }
        ]
    }

    function test_runOut(data) {
        const map = createMap({ zoomLevel: 6 })
        map._startRunOut(Qt.point(data.velocity, 0))
        compare(map._flickAnimation.duration, data.duration)
        fuzzyCompare(map._flickAnimation.to.x, data.distance, 0.01)
        compare(map._flickAnimation.to.y, 0)
        tryVerify(() => !map._flickAnimation.running, 5000, "the run-out ends")
        const moved = shownOffset(map, berlin).x
        verify(moved <= data.distance + 1e-6, "the pans never pass the target: " + moved)
        verify(moved > data.distance * 0.5, "the map ran on towards the target: " + moved)
    }

    function test_runOutWithoutVelocityMovesNothing() {
        const map = createMap()
        map._startRunOut(Qt.point(0, 0))
        tryVerify(() => !map._flickAnimation.running, 5000)
        compare(map.center, berlin)
    }

    function test_newDragStopsTheRunOut() {
        const map = createMap()
        map._startRunOut(Qt.point(3000, 0))
        verify(map._flickAnimation.running)
        mousePress(map, 200, 200)
        for (let step = 1; step <= 10; ++step)
            mouseMove(map, 200 + 4 * step, 200)
        verify(!map._flickAnimation.running, "the drag stopped the run-out")
        mouseRelease(map, 240, 200)
    }

    function test_mouseDragPans() {
        const map = createMap()
        mouseDrag(map, 200, 200, 80, 0)
        verify(shownOffset(map, berlin).x > 50, "the map follows the mouse: " + shownOffset(map, berlin))
    }

    function test_dragDisabledNeitherPansNorRunsOut() {
        const map = createMap({ dragEnabled: false })
        mouseDrag(map, 200, 200, 80, 0)
        verify(!map._flickAnimation.running)
        compare(map.center, berlin)
    }

    function test_tap_data() {
        return [{ tag: "enabled", enabled: true, clicks: 1 }, { tag: "disabled", enabled: false, clicks: 0 }]
    }

    function test_tap(data) {
        const map = createMap({ tapEnabled: data.enabled })
        mouseClick(map, 100, 120)
        wait(50)
        compare(clickSpy.count, data.clicks)
    }

    function test_wheelNotchZoomsOneLevel() {
        const map = createMap()
        mouseWheel(map, 200, 200, 0, 120)
        fuzzyCompare(map.zoomLevel, 13, 1e-6)
    }

    function test_pinchZoomsAboutTheFingers() {
        const map = createMap()
        const centroid = Qt.point(220, 180)
        const under = map.toCoordinate(centroid)
        const touches = touchEvent(map)
        let half = 50
        touches.press(0, map, centroid.x - half, centroid.y).press(1, map, centroid.x + half, centroid.y).commit()
        while (!map._pinch.active && half < 100) {
            half += 2
            touches.move(0, map, centroid.x - half, centroid.y).move(1, map, centroid.x + half, centroid.y).commit()
        }
        verify(map._pinch.active, "the pinch started")
        const zoomAtStart = map.zoomLevel
        const target = 2 * half
        while (half < target) {
            half = Math.min(half + 4, target)
            touches.move(0, map, centroid.x - half, centroid.y).move(1, map, centroid.x + half, centroid.y).commit()
        }
        touches.release(0, map, centroid.x - half, centroid.y).release(1, map, centroid.x + half, centroid.y).commit()
        fuzzyCompare(map.zoomLevel - zoomAtStart, 1, 0.01)
        comparePoint(map.fromCoordinate(under), centroid, 1, "the place under the fingers stays there")
    }

    function accuracyFix(accuracy) {
        return { coordinate: berlin, latitudeValid: true, longitudeValid: true,
                 horizontalAccuracy: accuracy, horizontalAccuracyValid: !isNaN(accuracy) }
    }

    function test_userPosition_data() {
        return [
            { tag: "10 m", accuracy: 10, circle: false },
            { tag: "80 m", accuracy: 80, circle: true },
            { tag: "no accuracy", accuracy: NaN, circle: false }
        ]
    }

    function test_userPosition(data) {
        const map = createMap({ showUserPosition: true })
        const view = map._userPositionView
        compare(map.mapItems.length, 0, "nothing shown without a fix")
        view.sourceAvailable = true
        view.position = accuracyFix(data.accuracy)
        verify(map.userPositionAvailable)
        verify(map.mapItems.indexOf(view.dot) >= 0, "the dot is shown")
        compare(map.mapItems.indexOf(view.circle) >= 0, data.circle, "the circle")
        if (data.circle) {
            compare(view.circle.radius, data.accuracy)
            compare(view.circle.center, berlin)
        }
        map.showUserPosition = false
        compare(map.mapItems.length, 0, "hidden items are not listed")
        compare(view.circle.radius, 0)
    }

    function test_zoomToUserPosition() {
        const map = createMap({ showUserPosition: true })
        map._userPositionView.sourceAvailable = true
        map._userPositionView.position = accuracyFix(80)
        map.zoomToUserPosition()
        const expected = createMap({ visibleRegion: QtPositioning.circle(berlin, 320) })
        expected.visibleRegion = QtPositioning.circle(berlin, 320)
        fuzzyCompare(map.zoomLevel, expected.zoomLevel, 1e-6)
        verify(Math.abs(map.zoomLevel - 12) > 1, "the view changed")

        map.zoomLevel = 12
        map._userPositionView.position = accuracyFix(NaN)
        map.zoomToUserPosition()
        compare(map.zoomLevel, 12, "no usable accuracy: the view stays")
    }

    function test_enableUserPositionAloneShowsNothing() {
        const map = createMap({ enableUserPosition: true })
        verify(map._positioning, "the source is asked to run")
        map._userPositionView.sourceAvailable = true
        map._userPositionView.position = accuracyFix(80)
        verify(map.userPositionAvailable)
        compare(map.mapItems.length, 0, "nothing shown")
    }

    function test_pausedApplicationStopsPositioning() {
        const map = createMap({ showUserPosition: true })
        verify(map._positioning)
        app.applicationPaused()
        verify(!map._positioning, "paused: no positioning")
        verify(map.showUserPosition)
        app.applicationResumed()
        verify(map._positioning, "resumed: positioning again")
    }
}
