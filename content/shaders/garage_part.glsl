// A part on the garage's grid: red while it overlaps another, and a see-through teal figure as a hint.
uniform float _ConstructorCrossingHighlight;
uniform float _HoloFactor;

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    float light = dot(colour.rgb, vec3(0.3, 0.59, 0.11));
    vec3 red = vec3(0.5, 0.04, 0.08) * colour.a + vec3(0.5, 0.42, 0.34) * light;
    colour.rgb = mix(colour.rgb, red, 0.85 * _ConstructorCrossingHighlight);
    vec4 figure = vec4(vec3(0.31, 0.86, 0.78) * (0.4 * colour.a + 0.6 * light), colour.a) * 0.6;
    return mix(colour, figure, _HoloFactor);
}
