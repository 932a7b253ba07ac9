// Worker script: answers a "syncSearchModel" message with one reply message.
import { syncSearchModel } from "../modelupdates.mjs"

WorkerScript.onMessage = function (message) {
    if (message && message.action === "syncSearchModel")
        WorkerScript.sendMessage(syncSearchModel(message))
}
