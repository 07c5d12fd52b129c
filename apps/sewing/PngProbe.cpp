// sewing_png_probe FILE X Y R G B TOLERANCE: exits 0 when the pixel at (X, Y), counted from
// the top-left, is within TOLERANCE of (R, G, B) in every channel.
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: sewing_png_probe FILE X Y R G B TOLERANCE\n");
        return 2;
    }
    int w = 0, h = 0, n = 0;
    unsigned char* img = stbi_load(argv[1], &w, &h, &n, 3);
    if (!img) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    int want[3] = {std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    int tol = std::atoi(argv[7]);
    int code = 0;
    if (x < 0 || y < 0 || x >= w || y >= h) {
        std::fprintf(stderr, "pixel (%d, %d) is outside the %dx%d image\n", x, y, w, h);
        code = 1;
    } else {
        const unsigned char* p = img + (static_cast<long>(y) * w + x) * 3;
        for (int c = 0; c < 3; ++c) {
            if (std::abs(p[c] - want[c]) > tol) code = 1;
        }
        std::printf("pixel (%d, %d) = %d %d %d\n", x, y, p[0], p[1], p[2]);
    }
    stbi_image_free(img);
    return code;
}
