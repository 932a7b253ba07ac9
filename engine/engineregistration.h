#pragma once

// Registers the game loop's scheduler and the game-engine items in "Daxum" 4.0,
// the FPS meter also in `uri` 4.0, and their helpers in "Daxum.impl" 4.0.
void registerEngineTypes(const char* uri);

// Registers the physics types in `uri` 2.0 and in "Daxum" 4.0. Last of all
// registrations: its names win over earlier ones of the same name.
void registerPhysicsTypes(const char* uri);
