#version 330 core
// The glyph's coverage (red channel) as the alpha of "textColor" (0-255 scale).
in vec2 texCoord;

uniform sampler2D tex;
uniform vec4 textColor;

out vec4 fragColor;

void main() {
    float coverage = texture(tex, texCoord).r;
    vec4 tint = textColor / 255.0;
    fragColor = vec4(tint.rgb, tint.a * coverage);
}
