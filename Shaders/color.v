#version 330 core
// Untextured quads, a run of them in one draw; the corner (x, y) lies in [-0.5, 0.5].
layout (location = 0) in vec3 position;
layout (location = 1) in mat4 model;
layout (location = 5) in mat4 view;
layout (location = 9) in vec4 color;

uniform mat4 ortho;

flat out vec4 tint;

void main() {
    gl_Position = ortho * view * model * vec4(position, 1.0);
    tint = color;
}
