#version 440

// One frame of a texture atlas: each vertex carries its texture coordinate in
// the current and in the next frame and how far blending into the next has come.
layout(location = 0) in vec2 vPos;
layout(location = 1) in vec2 vTex;
layout(location = 2) in vec2 vTexNext;
layout(location = 3) in float vProgress;

layout(location = 0) out vec2 fTexCurrent;
layout(location = 1) out vec2 fTexNext;
layout(location = 2) out float fProgress;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    fTexCurrent = vTex;
    fTexNext = vTexNext;
    fProgress = vProgress;
    gl_Position = qt_Matrix * vec4(vPos.x, vPos.y, 0.0, 1.0);
}
