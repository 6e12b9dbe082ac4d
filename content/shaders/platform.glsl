// A platform with the planet's dirt on it, in a pattern that repeats every two metres.
uniform sampler2D _DirtTex;
uniform float _DirtAlpha;

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    float dirt = texture(_DirtTex, world * 0.5).a * _DirtAlpha;
    return vec4(colour.rgb * mix(vec3(1.0), vec3(0.52, 0.44, 0.38), dirt), colour.a);
}
