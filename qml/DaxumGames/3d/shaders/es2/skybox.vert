attribute vec3 vertexPosition;
varying highp vec3 texCoord0;

uniform highp mat4 mvp;

void main()
{
    texCoord0 = vertexPosition;
    highp vec4 clipPosition = mvp * vec4(vertexPosition, 1.0);
    // z = w puts every fragment of the box on the far plane.
    gl_Position = clipPosition.xyww;
}
