// An ice wall that cracks from where it was first hit, the farther the more it is broken, and flashes white as it
// bursts. The cracks are those of the cracked picture, turned about the hit and laid with their centre on it.
uniform vec4 _SpriteUV;      // the wall on its page: left, right, bottom, top
uniform vec4 _WallArea;      // the wall in its own frame, in metres: left, bottom, width, height
uniform vec4 _HitPos;        // the first hit in the wall's frame, and the crack's angle in degrees
uniform float _BrokeFactor;  // 0 whole, 1 about to burst
uniform float _Fill;         // 0 to 1 while it bursts
uniform sampler2D _CrackTex;
uniform vec4 _CrackUV;       // the cracked picture on its page, as _SpriteUV
uniform vec4 _CrackCentre;   // the cracks' centre in that picture, from its lower left, and their longest reach

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    if (_BrokeFactor > 0.0) {
        vec2 fraction = (uv - _SpriteUV.xz) / (_SpriteUV.yw - _SpriteUV.xz);
        vec2 fromHit = _WallArea.xy + fraction * _WallArea.zw - _HitPos.xy;
        float turn = radians(_HitPos.z);
        vec2 place = _CrackCentre.xy + mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * fromHit / _WallArea.zw;
        if (all(greaterThan(place, vec2(0.0))) && all(lessThan(place, vec2(1.0)))) {
            vec4 crack = texture(_CrackTex, mix(_CrackUV.xz, _CrackUV.yw, place), -0.5);
            vec4 plain = texture(image, mix(_SpriteUV.xz, _SpriteUV.yw, place), -0.5);
            float reach = _BrokeFactor * _CrackCentre.z;
            float line = clamp(length(crack.rgb - plain.rgb) * 3.0, 0.0, 1.0) * step(0.5, crack.a) *
                         (1.0 - smoothstep(reach * 0.75, reach, length(fromHit)));
            colour.rgb = mix(colour.rgb, crack.rgb / max(crack.a, 0.001) * colour.a, line);
        }
    }
    return vec4(mix(colour.rgb, vec3(colour.a), _Fill), colour.a);
}
