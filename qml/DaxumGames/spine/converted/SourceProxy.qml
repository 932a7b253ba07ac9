import Qt5Compat.GraphicalEffects.private as GraphicalEffects

// The graphical effects' source proxy: `output` offers `input` as a texture to a shader,
// through a texture of its own when `input` is an item that draws no texture, or when
// `sourceRect` or `interpolation` ask for one.
GraphicalEffects.SourceProxy {
}
