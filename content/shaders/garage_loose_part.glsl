// A part on the garage's grid that nothing joins to the cockpit: faded, and tinged with steel blue.
vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    float light = dot(colour.rgb, vec3(0.3, 0.59, 0.11));
    vec3 steel = vec3(0.13, 0.16, 0.24) * colour.a + vec3(0.66, 0.7, 0.74) * light;
    return vec4(mix(colour.rgb, steel, 0.72), colour.a);
}
