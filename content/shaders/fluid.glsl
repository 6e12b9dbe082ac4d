// The body of a pool. Its picture tiles along the pool and hangs from the waving surface, so the lit band follows
// the waves; it darkens toward the deep colour with depth, and ripples sideways a little below the surface.
uniform vec4 _Tiling;
uniform vec4 _DeepColor;
uniform float _Opacity;

vec4 Shade(vec2 uv) {
    float depth = 1.0 - uv.y;
    vec2 place = vec2(uv.x * _Tiling.x, 1.0 - depth * _Tiling.y);
    place.x += 0.015 * depth * sin(world.y * 5.0 + world.x * 1.3);
    vec4 colour = texture(image, place, -0.5);
    float dark = smoothstep(0.15, 1.0, depth) * _DeepColor.a;
    colour.rgb = mix(colour.rgb, _DeepColor.rgb * colour.a, dark);
    return colour * _Opacity;
}
