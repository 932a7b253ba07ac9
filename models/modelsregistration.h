#pragma once

// Registers the view models in "Daxum" 4.0: the sort/filter proxy model and its
// elements, the dynamic table model and its columns, the list-sync kit.
void registerModelTypes();
