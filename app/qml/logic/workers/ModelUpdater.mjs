// Worker script: answers a "syncModel" message with one reply message.
import { syncModel } from "../modelupdates.mjs"

WorkerScript.onMessage = function (message) {
    if (message && message.action === "syncModel")
        WorkerScript.sendMessage(syncModel(message))
}
