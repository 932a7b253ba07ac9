// The real-time room server's address: the configuration value
// "multiplayerServerAddress" (wss://, or ws:// to this computer). No server is built
// in: without the value the address is empty and connecting fails.
.pragma library
.import Daxum 4.0 as Daxum

function nameServerAddress() {
    var address = Daxum.System.getConfigValue("multiplayerServerAddress")
    if (!address) {
        console.debug("WARNING: ServerAddress: the configuration value multiplayerServerAddress is not set")
        return ""
    }
    return String(address)
}
