#version 450

layout(location = 0) in vec3 texCoord0;
layout(location = 0) out vec4 fragColor;

layout(binding = 3) uniform samplerCube skyboxTexture;

void main()
{
    fragColor = texture(skyboxTexture, texCoord0);
}
