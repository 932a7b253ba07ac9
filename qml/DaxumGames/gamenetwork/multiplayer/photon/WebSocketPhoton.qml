import Daxum 4.0

// The socket item behind a browser WebSocket of the shims (Polyfills.js).
WebSocket {
}
