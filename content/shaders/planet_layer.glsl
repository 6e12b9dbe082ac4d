// A planet's landscape in the planet selector. _BlendColorIntensive flattens it into the colour of its air, as far
// ridges are, and _BackgroundAtmosphereIntensive lays a lighter haze over it as it draws away.
uniform float _BlendColorIntensive;
uniform float _BackgroundAtmosphereIntensive;
uniform vec4 _AtmosphereColor;

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    vec3 air = _AtmosphereColor.rgb * colour.a;
    colour.rgb = mix(colour.rgb, air, 0.82 * clamp(_BlendColorIntensive, 0.0, 1.0));
    colour.rgb = mix(colour.rgb, air, 0.35 * clamp(_BackgroundAtmosphereIntensive, 0.0, 1.0));
    return colour;
}
