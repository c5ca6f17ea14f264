#version 330 core
// The flat colour "color" on the 0-255 scale.
uniform vec4 color;

out vec4 fragColor;

void main() {
    fragColor = color / 255.0;
}
