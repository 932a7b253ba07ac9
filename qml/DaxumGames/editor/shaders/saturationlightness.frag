#version 440

// Saturation (1 at the top, 0 at the bottom) against lightness (0 at the left, 1 at
// the right) for one hue, converted from HSL to RGB.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float hue;
};

float channel(float p, float q, float hueShift)
{
    float t = fract(hueShift);
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * 6.0 * (2.0 / 3.0 - t);
    return p;
}

void main()
{
    float saturation = 1.0 - qt_TexCoord0.y;
    float lightness = qt_TexCoord0.x;
    vec3 rgb = vec3(lightness);
    if (saturation >= 1.0 / 256.0) {
        float q = lightness < 0.5 ? lightness * (1.0 + saturation)
                                  : lightness + saturation - saturation * lightness;
        float p = 2.0 * lightness - q;
        rgb = vec3(channel(p, q, hue + 1.0 / 3.0), channel(p, q, hue), channel(p, q, hue - 1.0 / 3.0));
    }
    fragColor = vec4(rgb, 1.0) * qt_Opacity;
}
