// Washes the picture out towards white.

precision mediump float;

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

const float kPaleness = 0.4;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    // With premultiplied colours, white is the alpha in every channel.
    gl_FragColor = mix(texel, vec4(texel.a), kPaleness) * v_color;
}
