// A picture that flashes: plain white while _Fill is 1.
uniform float _Fill;

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    return vec4(mix(colour.rgb, vec3(colour.a), _Fill), colour.a);
}
