#version 440

layout(location = 0) in vec2 fTexCurrent;
layout(location = 1) in vec2 fTexNext;
layout(location = 2) in float fProgress;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

layout(binding = 1) uniform sampler2D _qt_texture;

void main()
{
    fragColor = mix(texture(_qt_texture, fTexCurrent), texture(_qt_texture, fTexNext), fProgress) * qt_Opacity;
}
