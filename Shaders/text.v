#version 330 core
// Glyph quads, a line of them (or more) in one draw from the font's atlas. uv holds the
// texture point of the top-right corner, then that of the bottom-left one; the atlas is
// uploaded top row first, so t = 0 is its top and these are texture coordinates as they
// stand.
layout (location = 0) in vec3 position;
layout (location = 1) in mat4 model;
layout (location = 5) in mat4 view;
layout (location = 9) in vec4 color;
layout (location = 10) in vec4 uv;

uniform mat4 ortho;

out vec2 texCoord;
flat out vec4 tint;

void main() {
    gl_Position = ortho * view * model * vec4(position, 1.0);
    texCoord = mix(uv.zw, uv.xy, position.xy + 0.5);
    tint = color;
}
