#version 330 core
// The texel tinted by the quad's colour (0-255 scale; its alpha fades the sprite).
in vec2 texCoord;
flat in vec4 tint;

uniform sampler2D tex;

out vec4 fragColor;

void main() {
    fragColor = texture(tex, texCoord) * (tint / 255.0);
}
