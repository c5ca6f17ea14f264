#version 330 core
// Textured quads: sprites and textured particles. The quad corner (x, y) lies in
// [-0.5, 0.5]; beginUV is the texture point of the top-right corner and endUV that of
// the bottom-left one, in coordinates whose v is 1 at the top of the image.
layout (location = 0) in vec3 position;

uniform mat4 ortho;
uniform mat4 view;
uniform mat4 model;
uniform vec2 beginUV;
uniform vec2 endUV;

out vec2 texCoord;

void main() {
    gl_Position = ortho * view * model * vec4(position, 1.0);
    vec2 corner = position.xy + 0.5;
    vec2 uv = mix(endUV, beginUV, corner);
    // Images are uploaded top row first, so the texture's t is 0 at the top.
    texCoord = vec2(uv.x, 1.0 - uv.y);
}
