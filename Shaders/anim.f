#version 330 core
// The texel tinted by "color" (0-255 scale; its alpha fades the sprite).
in vec2 texCoord;

uniform sampler2D tex;
uniform vec4 color;

out vec4 fragColor;

void main() {
    fragColor = texture(tex, texCoord) * (color / 255.0);
}
