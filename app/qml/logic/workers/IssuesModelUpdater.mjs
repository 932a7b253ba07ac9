// Worker script: answers a "syncIssueModel" message with one reply message.
import { syncIssueModel } from "../modelupdates.mjs"

WorkerScript.onMessage = function (message) {
    if (message && message.action === "syncIssueModel")
        WorkerScript.sendMessage(syncIssueModel(message))
}
