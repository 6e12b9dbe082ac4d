// A chain whose links run along it: _Speed is how many links they have run so far.
uniform float _Speed;

vec4 Shade(vec2 uv) {
    return texture(image, vec2(fract(uv.x + _Speed), uv.y), -0.5);
}
