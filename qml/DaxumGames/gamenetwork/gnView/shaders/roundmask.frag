#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // The item's size, in item pixels.
    vec2 size;
    // The rounded outline that cuts the item: x, y, width and height in item pixels, and
    // its corner radius. It may reach beyond the item, which then shows a part of it.
    vec4 outline;
    float radius;
    // Premultiplied colour under the picture.
    vec4 paint;
    // The part of the picture shown: x, y, width and height in texture coordinates.
    vec4 sourceRect;
    // 1 to draw the picture over the colour, 0 for the colour alone.
    float pictureOpacity;
};

layout(binding = 1) uniform sampler2D source;

// A colour, with a picture over it, cut to a rounded rectangle: the edge is smoothed
// over one screen pixel, as an antialiased rectangle's is.
void main()
{
    vec4 painted = paint;
    if (pictureOpacity > 0.0) {
        vec4 picture = texture(source, sourceRect.xy + qt_TexCoord0 * sourceRect.zw) * pictureOpacity;
        painted = picture + painted * (1.0 - picture.a);
    }
    vec2 halfSize = 0.5 * outline.zw;
    vec2 fromCentre = qt_TexCoord0 * size - outline.xy - halfSize;
    vec2 corner = abs(fromCentre) - (halfSize - vec2(radius));
    float distance = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    float coverage = clamp(0.5 - distance / max(fwidth(distance), 1e-4), 0.0, 1.0);
    fragColor = painted * coverage * qt_Opacity;
}
