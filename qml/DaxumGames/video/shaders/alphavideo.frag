#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float halfHeight;
};

layout(binding = 1) uniform sampler2D videoSource;

// The upper half of the frame is the colour picture, the lower half its mask: a colour
// pixel is as opaque as the blue channel of the mask pixel at the same place.
void main()
{
    vec4 orig = texture(videoSource, qt_TexCoord0);
    float a = 0.0;
    if (qt_TexCoord0.y < halfHeight)
        a = texture(videoSource, qt_TexCoord0 + vec2(0.0, halfHeight)).b;
    fragColor = vec4(orig.rgb, a) * qt_Opacity;
}
