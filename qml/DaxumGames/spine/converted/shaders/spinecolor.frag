#version 440

layout(location = 0) in vec2 qt_TexCoord0;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec3 color;
};

layout(binding = 1) uniform sampler2D source;

// Each colour channel of the source times the tint's; the tint's own alpha does not
// enter, the item's opacity stands for it.
void main()
{
    vec4 p = texture(source, qt_TexCoord0);
    fragColor = vec4(p.r * color.r, p.g * color.g, p.b * color.b, p.a * qt_Opacity);
}
