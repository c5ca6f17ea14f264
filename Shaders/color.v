#version 330 core
// Untextured quads; the corner (x, y) lies in [-0.5, 0.5].
layout (location = 0) in vec3 position;

uniform mat4 ortho;
uniform mat4 view;
uniform mat4 model;

void main() {
    gl_Position = ortho * view * model * vec4(position, 1.0);
}
