#version 330 core
// The glyph's coverage (red channel) as the alpha of the text colour (0-255 scale).
in vec2 texCoord;
flat in vec4 tint;

uniform sampler2D tex;

out vec4 fragColor;

void main() {
    float coverage = texture(tex, texCoord).r;
    vec4 scaled = tint / 255.0;
    fragColor = vec4(scaled.rgb, scaled.a * coverage);
}
