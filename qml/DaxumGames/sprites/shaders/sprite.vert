#version 440

// One frame of a texture atlas: the quad's texture coordinates cover the whole
// texture and are mapped onto the current and the next frame.
layout(location = 0) in vec2 vPos;
layout(location = 1) in vec2 vTex;

layout(location = 0) out vec2 fTexCurrent;
layout(location = 1) out vec2 fTexNext;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec3 animData; // frame width, frame height, progress to the next frame
    vec4 animPos;  // current frame's offset, next frame's offset
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    fTexCurrent = animPos.xy + vTex * animData.xy;
    fTexNext = animPos.zw + vTex * animData.xy;
    gl_Position = qt_Matrix * vec4(vPos.x, vPos.y, 0.0, 1.0);
}
