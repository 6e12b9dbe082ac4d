// A geyser's pillar, which breaks up into drops as _AlphaClip falls from 1 (whole) to 0 (gone).
uniform float _AlphaClip;

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float Grain(vec2 place) {
    vec2 cell = floor(place);
    vec2 f = fract(place);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), f.x), mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + 1.0), f.x),
               f.y);
}

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    float grain = 0.65 * Grain(world * 5.0) + 0.35 * Grain(world * 13.0);
    return colour * smoothstep(grain - 0.04, grain + 0.04, _AlphaClip * 1.1 - 0.05);
}
