import Daxum

// The game window that games declare as the root of their main file.
GameWindowApplicationWindow {
}
