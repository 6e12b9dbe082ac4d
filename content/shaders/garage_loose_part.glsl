// A part on the garage's grid that nothing joins to the cockpit: a pale ghost of itself, half see-through and crossed by
// slanting bands. Fading its colours alone would leave a steel part looking as it always does; the grid that shows
// through and the bands read the same on every material.
const float kBandWidth = 14.0;
const float kSeeThrough = 0.7;

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    float light = dot(colour.rgb, vec3(0.3, 0.59, 0.11));
    vec3 pale = vec3(0.3, 0.34, 0.42) * colour.a + vec3(0.62, 0.64, 0.66) * light;
    // Counted in the picture's own pixels, so that the bands move with the part as it is carried.
    vec2 pixel = uv * vec2(textureSize(image, 0));
    float band = step(0.5, fract((pixel.x + pixel.y) / (2.0 * kBandWidth)));
    return vec4(pale * mix(1.0, 0.62, band), colour.a) * kSeeThrough;
}
