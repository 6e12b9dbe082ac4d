// A planet's landscape in the planet selector. _BlendColorIntensive flattens it into the colour of its air, as far
// ridges are, and _BackgroundAtmosphereIntensive lays a lighter haze over it as it draws away. While the planet stands
// far behind, everything of it is cut to its ball, _GlobeRadius around _GlobeCentre in the world (0: no cut).
uniform float _BlendColorIntensive;
uniform float _BackgroundAtmosphereIntensive;
uniform vec4 _AtmosphereColor;
uniform vec2 _GlobeCentre;
uniform float _GlobeRadius;

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    vec3 air = _AtmosphereColor.rgb * colour.a;
    colour.rgb = mix(colour.rgb, air, 0.55 * clamp(_BlendColorIntensive, 0.0, 1.0));
    colour.rgb = mix(colour.rgb, air, 0.35 * clamp(_BackgroundAtmosphereIntensive, 0.0, 1.0));
    if (_GlobeRadius > 0.0) {
        float away = distance(world, _GlobeCentre);
        float edge = max(fwidth(away), 1e-4);
        colour *= 1.0 - smoothstep(_GlobeRadius - edge, _GlobeRadius + edge, away);
    }
    return colour;
}
