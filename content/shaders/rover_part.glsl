// A part of the race rover. It flashes white for a moment when it is hit, takes on the stain of the fluids that it
// drove through, frosts over on ice planets, and is eaten by acid around where the acid met it. A value that is not
// set leaves the part clean.
uniform float _DamageShine;
// The sprite's place on its page: least u, greatest u, least v, greatest v.
uniform vec4 _SpriteUV;
// Where fluid has covered the part, as drawn and as softened; read only while _FluidMask is 1.
uniform sampler2D _FluidTex;
uniform sampler2D _ComplexFluidTex;
uniform float _FluidMask;
uniform vec4 _FluidFlip;
uniform vec4 _FluidColor;
uniform vec4 _FluidColorOutline;
// How far above the stain's edge its outline looks, as a share of the sprite's height.
uniform float _TexelHeight;
uniform float _FrozenPower;
// 1 on glass: the frost fills it as it grows, so that the world behind no longer shows through the frosted rover.
uniform float _FrostFills;
// Three turns in degrees that make each part's acid bite its own shape.
uniform vec4 _AcidRotations;
uniform float _AcidPower;
// The hit on the sprite, as fractions from its lower left corner.
uniform vec4 _HitUV;

const vec3 kFrost = vec3(0.86, 0.95, 1.0);
const vec3 kBurnt = vec3(0.17, 0.2, 0.06);
const vec3 kAcidGlow = vec3(0.72, 1.0, 0.25);

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = Hash(cell);
    float b = Hash(cell + vec2(1.0, 0.0));
    float c = Hash(cell + vec2(0.0, 1.0));
    float d = Hash(cell + vec2(1.0, 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}

vec2 Turned(vec2 p, float degrees) {
    float r = radians(degrees);
    return mat2(cos(r), sin(r), -sin(r), cos(r)) * p;
}

vec4 Frost(vec4 colour, vec2 uv, vec2 pixels) {
    vec3 rgb = colour.rgb;
    float alpha = colour.a;
    // It starts at the rim, where the picture ends, and creeps inward in crystals.
    vec2 texel = 1.0 / vec2(textureSize(image, 0));
    float inner = min(min(texture(image, uv + vec2(6.0, 0.0) * texel).a, texture(image, uv - vec2(6.0, 0.0) * texel).a),
                      min(texture(image, uv + vec2(0.0, 6.0) * texel).a, texture(image, uv - vec2(0.0, 6.0) * texel).a));
    float rim = 1.0 - inner;
    float crystals = 0.65 * Noise(pixels / 7.0) + 0.35 * Noise(pixels / 2.5);
    float reach = _FrozenPower * 1.25;
    float frost = smoothstep(1.0 - reach, 1.1 - reach, 0.45 * rim + 0.55 * crystals) * min(1.0, _FrozenPower * 4.0);
    // The ink stays dark, so the part keeps its outline under the frost.
    frost *= smoothstep(0.12, 0.3, dot(rgb, vec3(0.3, 0.59, 0.11)) / max(alpha, 0.001));
    float sparkle = step(0.93, Noise(pixels / 1.5)) * frost;
    rgb = mix(rgb, kFrost * alpha, 0.7 * frost);
    // On glass the frost is a layer of its own over the pane, as thick as it is white, and what lies behind fades
    // out under it; the glass's ink rim keeps it in its shape.
    float fill = frost * _FrostFills;
    rgb = rgb * (1.0 - fill) + kFrost * fill;
    alpha = alpha * (1.0 - fill) + fill;
    return vec4(rgb + sparkle * 0.25 * alpha, alpha);
}

vec3 Stain(vec3 rgb, float alpha, vec2 onSprite, vec2 pixels) {
    vec2 place = mix(onSprite, 1.0 - onSprite, _FluidFlip.xy);
    float soft = texture(_ComplexFluidTex, place).r;
    float grain = Noise(pixels / 4.0) - 0.5;
    float stain = smoothstep(0.3, 0.6, soft + 0.3 * grain);
    // The fluid's surface leaves a darker line along the top of what it covered.
    float covered = texture(_FluidTex, place).r;
    float above = texture(_FluidTex, place + vec2(0.0, _TexelHeight)).r;
    float line = clamp(covered - above, 0.0, 1.0) * stain;
    rgb = mix(rgb, _FluidColor.rgb * alpha, 0.82 * stain * _FluidColor.a);
    return mix(rgb, _FluidColorOutline.rgb * alpha, line * _FluidColorOutline.a);
}

vec4 Acid(vec4 colour, vec2 onSprite, vec2 spriteTexels) {
    vec2 from = (onSprite - _HitUV.xy) * spriteTexels;
    float reach = _AcidPower * 0.6 * max(spriteTexels.x, spriteTexels.y);
    float ragged = Noise(Turned(from, _AcidRotations.x) / 9.0) + 0.6 * Noise(Turned(from, _AcidRotations.y) / 4.0) +
                   0.3 * Noise(Turned(from, _AcidRotations.z) / 2.0);
    float depth = (reach - length(from) + (ragged - 0.95) * 0.35 * reach) / max(reach, 1.0);
    float burnt = smoothstep(0.0, 0.25, depth);
    float glow = smoothstep(-0.05, 0.05, depth) * (1.0 - smoothstep(0.05, 0.2, depth));
    colour.rgb = mix(colour.rgb, kBurnt * colour.a, 0.85 * burnt);
    colour.rgb += kAcidGlow * colour.a * 0.6 * glow;
    // A strong bite eats holes through the part.
    float hole = smoothstep(0.55, 0.7, depth) * step(0.5, _AcidPower);
    return colour * (1.0 - hole);
}

vec4 Shade(vec2 uv) {
    vec4 colour = texture(image, uv, -0.5);
    vec2 page = vec2(textureSize(image, 0));
    vec2 span = vec2(_SpriteUV.y - _SpriteUV.x, _SpriteUV.w - _SpriteUV.z);
    bool placed = span.x > 0.0 && span.y > 0.0;
    vec2 onSprite = placed ? (uv - _SpriteUV.xz) / span : vec2(0.0);
    vec2 pixels = uv * page;
    if (_FrozenPower > 0.0) colour = Frost(colour, uv, pixels);
    if (_FluidMask > 0.5 && placed) colour.rgb = Stain(colour.rgb, colour.a, onSprite, pixels);
    if (_AcidPower > 0.0 && placed) colour = Acid(colour, onSprite, span * page);
    return vec4(mix(colour.rgb, vec3(colour.a), 0.75 * _DamageShine), colour.a);
}
