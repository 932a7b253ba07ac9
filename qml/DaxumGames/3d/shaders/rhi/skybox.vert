#version 450

layout(location = 0) in vec3 vertexPosition;
layout(location = 0) out vec3 texCoord0;

// Filled by Qt 3D's RHI renderer for each draw; the layout is its own.
layout(std140, binding = 1) uniform qt3d_command_uniforms {
    mat4 modelMatrix;
    mat4 inverseModelMatrix;
    mat4 modelViewMatrix;
    mat3 modelNormalMatrix;
    mat4 inverseModelViewMatrix;
    mat4 modelViewProjection;
    mat4 inverseModelViewProjectionMatrix;
};

void main()
{
    texCoord0 = vertexPosition;
    vec4 clipPosition = modelViewProjection * vec4(vertexPosition, 1.0);
    // z = w puts every fragment of the box on the far plane.
    gl_Position = clipPosition.xyww;
}
