// Turns the mask of where fluid has covered a part into its stain: softened at the edges, and running down in drips
// below where the fluid reached.
const float kDripEvery = 4.0;
const float kLongestDrip = 0.3;

float Column(float x) {
    return fract(sin(x * 12.9898) * 43758.5453);
}

vec4 Shade(vec2 uv) {
    vec2 texel = 1.0 / vec2(textureSize(image, 0));
    float sum = 0.0;
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) sum += texture(image, uv + vec2(float(x), float(y)) * texel * 1.5).r;
    }
    float soft = sum / 25.0;
    // Some columns drip: there the stain reaches down as far as that column's drip is long.
    float column = Column(floor(uv.x / (texel.x * kDripEvery)));
    float reach = column * kLongestDrip * step(0.55, column);
    float drip = 0.0;
    for (int i = 1; i <= 6; ++i) drip = max(drip, texture(image, uv + vec2(0.0, reach * float(i) / 6.0)).r);
    float taper = smoothstep(0.0, texel.x * kDripEvery * 0.5, abs(fract(uv.x / (texel.x * kDripEvery)) - 0.5));
    return vec4(max(soft, drip * (1.0 - taper)));
}
