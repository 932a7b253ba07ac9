import QtQuick
import Daxum
import Wexa
import "shapes.mjs" as Shapes
import "storedvalues.mjs" as StoredValues

// The user's favourite issues: their ids in the store and the cached ones as a model.
// Each site has its own (issue ids belong to their site): the store keeps the ids by
// site under "favoritesBySite"; ids stored before, under "favorites", become the
// favourites of the site they are first read for.
QtObject {
    id: controller

    required property var appStorage
    // The data model's issues model, which the favourites are filtered from.
    property var issuesModel: null

    // The favourite issue ids of the site load() was given.
    property var favoriteIssues: []

    readonly property FavoriteIssuesModel favoritesModel: FavoriteIssuesModel {
        issues: controller.issuesModel
        favoriteIds: controller.favoriteIssues
    }

    signal favoriteUpdated(string issueId, bool favorite)

    property string _site: ""
    // The usable lists of ids by site, as stored.
    property var _bySite: Shapes.recordsByKey()

    function isFavorite(issueId) {
        return favoriteIssues.indexOf(String(issueId)) >= 0
    }

    function setFavorite(issueId, favorite) {
        const id = String(issueId)
        const index = favoriteIssues.indexOf(id)
        if (favorite && index < 0)
            favoriteIssues.push(id)
        else if (!favorite && index >= 0)
            favoriteIssues.splice(index, 1)
        else
            return
        _changed()
        _keep()
        favoriteUpdated(id, favorite)
    }

    // The favourites of the site (a text naming it). Returns how many stored entries
    // could not be used and were left out.
    function load(site) {
        _site = site
        const bySite = StoredValues.storedRecords(appStorage.getValue("favoritesBySite"), Array.isArray)
        _bySite = bySite.records
        const own = StoredValues.storedIds(_bySite[site])
        let dropped = bySite.dropped + own.dropped
        favoriteIssues = own.ids
        const unsorted = appStorage.getValue("favorites")
        if (unsorted !== undefined) {
            const earlier = StoredValues.storedIds(unsorted)
            dropped += earlier.dropped
            favoriteIssues = own.ids.concat(earlier.ids.filter(id => own.ids.indexOf(id) < 0))
            _keep()
            appStorage.clearValue("favorites")
        }
        _changed()
        return dropped
    }

    // Clear Cache forgets the favourites of every site.
    function forget() {
        favoriteIssues = []
        _bySite = Shapes.recordsByKey()
        appStorage.clearValue("favoritesBySite")
        appStorage.clearValue("favorites")
        _changed()
    }

    function _keep() {
        _bySite[_site] = favoriteIssues
        appStorage.setValue("favoritesBySite", _bySite)
    }

    function _changed() {
        favoriteIssuesChanged()
    }
}
