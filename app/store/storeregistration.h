#pragma once

// Registers the time tracker's local store in the application's module "Wexa" 1.0,
// which its documents import. Once per process, before the first document loads.
void registerStoreTypes();
