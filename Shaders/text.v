#version 330 core
// Glyph quads. Graphics passes beginUV (1, 0) for the top-right corner and endUV (0, 1)
// for the bottom-left one; glyph bitmaps are uploaded top row first, so t = 0 is the
// top of the glyph and these are texture coordinates as they stand.
layout (location = 0) in vec3 position;

uniform mat4 ortho;
uniform mat4 view;
uniform mat4 model;
uniform vec2 beginUV;
uniform vec2 endUV;

out vec2 texCoord;

void main() {
    gl_Position = ortho * view * model * vec4(position, 1.0);
    texCoord = mix(endUV, beginUV, position.xy + 0.5);
}
