// Ice through which the scene behind shows, a little lifted and rippled. The ink outline stays solid.
uniform sampler2D _CameraTex;
uniform vec4 _SpriteUV;
uniform float _VerticalOffset;
uniform vec4 _Flip2;

vec4 Shade(vec2 uv) {
    vec4 ice = texture(image, uv, -0.5);
    vec2 place = (uv - _SpriteUV.xz) / (_SpriteUV.yw - _SpriteUV.xz);
    place = mix(place, 1.0 - place, _Flip2.xy);
    place += _VerticalOffset * vec2(0.4 * sin(place.y * 9.0), 1.0);
    float clearness = 0.4 * smoothstep(0.35, 0.7, ice.b);
    return vec4(mix(ice.rgb, texture(_CameraTex, place).rgb * ice.a, clearness), ice.a);
}
