// A Gaussian blur.

precision highp float;

uniform sampler2D u_texture;
uniform vec2 resolution;   // of the texture
uniform float blurRadius;  // in texels
uniform float sampleNum;   // from the centre to the radius
varying vec2 v_texCoord;
varying vec4 v_color;

// The bounds of a loop must be constant.
const float kMostSteps = 8.0;

void main() {
    float steps = clamp(floor(sampleNum), 1.0, kMostSteps);
    vec4 sum = vec4(0.0);
    float totalWeight = 0.0;
    for (float row = 0.0; row <= 2.0 * kMostSteps; row += 1.0) {
        if (row > 2.0 * steps) {
            break;
        }
        for (float column = 0.0; column <= 2.0 * kMostSteps; column += 1.0) {
            if (column > 2.0 * steps) {
                break;
            }
            vec2 offset = vec2(column, row) / steps - 1.0;  // in radii
            float weight = exp(-3.0 * dot(offset, offset));
            sum += weight * texture2D(u_texture, v_texCoord + offset * blurRadius / resolution);
            totalWeight += weight;
        }
    }
    gl_FragColor = sum / totalWeight * v_color;
}
