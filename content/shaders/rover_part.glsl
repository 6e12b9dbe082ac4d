// A part of the race rover: it flashes white for a moment when it is hit.
uniform float _DamageShine;

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    return vec4(mix(colour.rgb, vec3(colour.a), 0.75 * _DamageShine), colour.a);
}
