// A box blur of five by five texels, for devices that cannot build the Gaussian one.

precision mediump float;

uniform sampler2D u_texture;
uniform vec2 resolution;  // of the texture
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 sum = vec4(0.0);
    for (float y = -2.0; y <= 2.0; y += 1.0) {
        for (float x = -2.0; x <= 2.0; x += 1.0) {
            sum += texture2D(u_texture, v_texCoord + vec2(x, y) / resolution);
        }
    }
    gl_FragColor = sum / 25.0 * v_color;
}
