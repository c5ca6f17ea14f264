#version 330 core
// Textured quads: sprites and textured particles, a run of them in one draw. Each corner
// carries its quad's data. The corner (x, y) lies in [-0.5, 0.5]; uv holds beginUV, the
// texture point of the top-right corner, then endUV, that of the bottom-left one, in
// coordinates whose v is 1 at the top of the image.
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
    vec2 corner = position.xy + 0.5;
    vec2 point = mix(uv.zw, uv.xy, corner);
    // Images are uploaded top row first, so the texture's t is 0 at the top.
    texCoord = vec2(point.x, 1.0 - point.y);
    tint = color;
}
