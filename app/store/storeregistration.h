#pragma once

// Registers the time tracker's local store in "Daxum" 4.0, where its documents
// import it. Once per process, before the first document loads.
void registerStoreTypes();
