// Rays from the middle of a square, which run through three colours on their way out and melt into a glow at the hub.
uniform float _MiddlePoint;
uniform float _Width;
uniform float _Rays;
uniform float _Hardness;
uniform vec4 _StartColor;
uniform vec4 _MiddleColor;
uniform vec4 _EndColor;

vec4 Shade(vec2 uv) {
    vec2 place = uv * 2.0 - 1.0;
    float reach = max(length(place), 0.0001);
    // 0 along the middle of a ray, and 1 along the middle of a gap.
    float across = abs(fract(atan(place.y, place.x + 0.00001) / 6.2831853 * _Rays) * 2.0 - 1.0);
    float pixel = length(dFdx(place)) * _Rays / (3.1415927 * reach);
    float blur = max((1.0 - _Hardness) * 0.5, pixel);
    float ray = 1.0 - smoothstep(_Width * 0.5 - blur, _Width * 0.5 + blur, across);
    float hub = 1.0 - smoothstep(0.0, 0.7, reach);

    vec4 colour = mix(_StartColor, _MiddleColor, min(reach / max(_MiddlePoint, 0.0001), 1.0));
    colour = mix(colour, _EndColor, clamp((reach - _MiddlePoint) / max(1.0 - _MiddlePoint, 0.0001), 0.0, 1.0));
    float alpha = colour.a * mix(ray, 1.0, hub) * step(reach, 1.0);
    return vec4(colour.rgb * alpha, alpha);
}
