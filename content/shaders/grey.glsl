// A control that is not on offer: drained of its colour while _IsGrayscale is 1.
uniform float _IsGrayscale;

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    vec3 grey = dot(colour.rgb, vec3(0.3, 0.59, 0.11)) * vec3(0.8, 0.83, 0.9);
    return vec4(mix(colour.rgb, grey, _IsGrayscale), colour.a);
}
