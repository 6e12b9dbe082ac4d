// The finish's banner and light tubes: dull until the line is crossed, when a gleam runs over them and they stay bright.
uniform float _Activity;

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    float wave = 0.5 + 0.5 * sin(2.0 * (world.x + world.y) - 14.0 * _Activity);
    float gleam = 2.4 * _Activity * (1.0 - _Activity) * wave;
    return vec4(mix(colour.rgb * mix(0.8, 1.0, _Activity), vec3(colour.a), gleam), colour.a);
}
