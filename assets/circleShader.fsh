// Shows the picture inside its inscribed circle. The result has straight alpha.

#ifdef GL_OES_standard_derivatives
#extension GL_OES_standard_derivatives : enable
#endif

precision highp float;

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

// How large the picture is on screen, in pixels. Where that cannot be told, it is taken for a square.
vec2 pictureSize() {
#ifdef GL_OES_standard_derivatives
    vec2 alongX = dFdx(v_texCoord);
    vec2 alongY = dFdy(v_texCoord);
    return inversesqrt(alongX * alongX + alongY * alongY);
#else
    return vec2(100.0);
#endif
}

void main() {
    vec2 size = pictureSize();
    float depthInside = min(size.x, size.y) / 2.0 - length((v_texCoord - 0.5) * size);
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(texel.rgb / max(texel.a, 0.001), texel.a * clamp(depthInside, 0.0, 1.0)) * v_color;
}
