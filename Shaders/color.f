#version 330 core
// The quad's flat colour on the 0-255 scale.
flat in vec4 tint;

out vec4 fragColor;

void main() {
    fragColor = tint / 255.0;
}
