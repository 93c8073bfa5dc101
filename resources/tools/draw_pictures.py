#!/usr/bin/python3
"""Draws the flower pictures and the icon bitmaps of the program.

Run with the system Python (needs only Pillow, Debian package python3-pil):

    /usr/bin/python3 resources/tools/draw_pictures.py

Every random choice comes from a fixed seed, so a run reproduces the
committed files.  Everything is drawn at four times the final size and
scaled down, which gives clean anti-aliased edges.

The flower pictures, in the order the program indexes them (1-based), with
the key each one carries and its exact size in pixels:

    01  Carnation            138 x 102
    02  Chyrsanthemum        136 x 102   (sic: the key keeps this spelling)
    03  Jonquil              137 x 103
    04  Larkspur             137 x 103
    05  Lily of the Valley   138 x 102
    06  Narcissus            138 x 103
    07  Orchid               138 x 103
    08  Pansy                137 x 104
    09  Poppy                136 x 103
    10  Red Tulips           137 x 104
    11  Sunflower            137 x 103
    12  Sweet pea            137 x 103

The sizes differ by a pixel here and there on purpose: the picture box that
shows a flower is sized from its picture.

Each picture also comes drawn at twice its size, NN@2x.jpg (276 x 204 for
01), from the same seed and the same shapes on a denser grid: the program
shows it on screens of more than one device pixel per pixel, in a box of the
size above.

Icons: app-NN.png and flo-document-NN.png are drawn from the same geometry
as the hand-written icons/app.svg and icons/flo-document.svg; keep the two
in step when changing the design.
"""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SS = 4  # supersampling factor
HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)

FLOWERS = [
    # (file, key, width, height)
    ("01", "Carnation", 138, 102),
    ("02", "Chyrsanthemum", 136, 102),
    ("03", "Jonquil", 137, 103),
    ("04", "Larkspur", 137, 103),
    ("05", "Lily of the Valley", 138, 102),
    ("06", "Narcissus", 138, 103),
    ("07", "Orchid", 138, 103),
    ("08", "Pansy", 137, 104),
    ("09", "Poppy", 136, 103),
    ("10", "Red Tulips", 137, 104),
    ("11", "Sunflower", 137, 103),
    ("12", "Sweet pea", 137, 103),
]


# ---------------------------------------------------------------- colours

def col(c):
    if isinstance(c, str):
        c = c.lstrip("#")
        return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))
    return tuple(c)


def rgba(c):
    if isinstance(c, str) or len(c) == 3:
        return col(c) + (255,)
    return tuple(c)


def mix(a, b, t):
    a, b = col(a)[:3], col(b)[:3]
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def _lut(stops):
    """256-entry per-channel tables for evenly spaced colour stops."""
    stops = [col(s) for s in stops]
    n = len(stops) - 1
    tables = [[], [], []]
    for v in range(256):
        f = v / 255 * n
        i = min(int(f), n - 1)
        c = mix(stops[i], stops[i + 1], f - i)
        for ch in range(3):
            tables[ch].append(c[ch])
    return tables


# ------------------------------------------------------------- geometry

def vec(ang):
    r = math.radians(ang)
    return math.cos(r), math.sin(r)


def polar(c, r, ang, sy=1.0):
    u = vec(ang)
    return c[0] + r * u[0], c[1] + r * u[1] * sy


def add(p, q, k=1.0):
    return p[0] + q[0] * k, p[1] + q[1] * k


def angle_of(p, q):
    return math.degrees(math.atan2(q[1] - p[1], q[0] - p[0]))


def dist(p, q):
    return math.hypot(q[0] - p[0], q[1] - p[1])


def bez(p0, p1, p2, p3, n=32):
    out = []
    for i in range(n + 1):
        t = i / n
        s = 1 - t
        out.append((s**3 * p0[0] + 3 * s * s * t * p1[0] + 3 * s * t * t * p2[0] + t**3 * p3[0],
                    s**3 * p0[1] + 3 * s * s * t * p1[1] + 3 * s * t * t * p2[1] + t**3 * p3[1]))
    return out


def petal_edges(base, ang, length, width, a=0.6, b=0.5, bend=0.0, n=36,
                ruffle=0.0, rfreq=6.0, rphase=0.0):
    """Two edges of a petal or leaf running from base to tip.

    The half-width follows t^a (1-t)^b: a small a gives a broad base, a small
    b a blunt, rounded tip.  bend curves the midline sideways."""
    u = vec(ang)
    v = (-u[1], u[0])
    tm = a / (a + b)
    norm = tm**a * (1 - tm)**b
    left, right, mid = [], [], []
    for i in range(n + 1):
        t = (1 - math.cos(math.pi * i / n)) / 2
        hw = width / 2 * (t**a * (1 - t)**b) / norm
        off = bend * length * t * t
        cx = base[0] + u[0] * t * length + v[0] * off
        cy = base[1] + u[1] * t * length + v[1] * off
        rl = rr = 0.0
        if ruffle:
            rl = ruffle * width * t * math.sin(rfreq * math.pi * t + rphase)
            rr = ruffle * width * t * math.sin(rfreq * math.pi * t + rphase + 1.9)
        left.append((cx + v[0] * (hw + rl), cy + v[1] * (hw + rl)))
        right.append((cx - v[0] * (hw + rr), cy - v[1] * (hw + rr)))
        mid.append((cx, cy))
    return left, right, mid


def petal(base, ang, length, width, **kw):
    left, right, _ = petal_edges(base, ang, length, width, **kw)
    return left + right[::-1]


def tip_of(base, ang, length, bend=0.0):
    u = vec(ang)
    v = (-u[1], u[0])
    return (base[0] + u[0] * length + v[0] * bend * length,
            base[1] + u[1] * length + v[1] * bend * length)


def ellipse(c, rx, ry, ang=0.0, n=48):
    ca, sa = vec(ang)
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((c[0] + x * ca - y * sa, c[1] + x * sa + y * ca))
    return out


def blob(c, r, amp=0.0, freq=5, phase=0.0, sy=1.0, ang=0.0, n=72, rng=None, jitter=0.0):
    """A roundish outline with a wavy (ruffled) edge."""
    ca, sa = vec(ang)
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        rr = r * (1 + amp * math.sin(freq * t + phase))
        if rng is not None and jitter:
            rr *= 1 + rng.uniform(-jitter, jitter)
        x, y = rr * math.cos(t), rr * math.sin(t) * sy
        out.append((c[0] + x * ca - y * sa, c[1] + x * sa + y * ca))
    return out


def star(c, r_out, r_in, points=5, ang=-90.0):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        out.append(polar(c, r, ang + 180.0 * i / points))
    return out


def foreshorten(pts, c, phi, k):
    """Squash points (relative to c) along direction phi by factor k."""
    u = vec(phi)
    out = []
    for x, y in pts:
        dx, dy = x - c[0], y - c[1]
        along = dx * u[0] + dy * u[1]
        sx, sy = dx - along * u[0], dy - along * u[1]
        out.append((c[0] + sx + along * k * u[0], c[1] + sy + along * k * u[1]))
    return out


# --------------------------------------------------------------- canvas

_PAD = 2048
_RAMP = Image.new("L", (1, 256 + 2 * _PAD))
_RAMP.putdata([0] * _PAD + list(range(256)) + [255] * _PAD)
_RADIAL = Image.radial_gradient("L")


class Canvas:
    """Drawing surface in final-pixel units, backed by a supersampled image.

    scale draws the same picture on a denser grid: at 2 the result has twice
    the width and height, for screens with two device pixels per pixel."""

    def __init__(self, w, h, fill=(0, 0, 0, 0), seed=0, scale=1):
        self.w, self.h = w, h
        self.scale = scale
        self.k = SS * scale  # image pixels per final pixel
        self.img = Image.new("RGBA", (w * self.k, h * self.k), fill)
        self.rng = random.Random(seed)

    def _box(self, P, grow=2):
        xs = [p[0] for p in P]
        ys = [p[1] for p in P]
        x0 = max(0, int(math.floor(min(xs))) - grow)
        y0 = max(0, int(math.floor(min(ys))) - grow)
        x1 = min(self.img.width, int(math.ceil(max(xs))) + grow)
        y1 = min(self.img.height, int(math.ceil(max(ys))) + grow)
        return x0, y0, x1, y1

    def _source(self, size, org, fill, grad):
        if grad is None:
            return Image.new("RGB", size, col(fill))
        kind = grad[0]
        if kind == "lin":
            _, p0, p1, stops = grad
            x0, y0 = p0[0] * self.k - org[0], p0[1] * self.k - org[1]
            dx, dy = (p1[0] - p0[0]) * self.k, (p1[1] - p0[1]) * self.k
            k = 255.0 / (dx * dx + dy * dy or 1)
            t = _RAMP.transform(size, Image.AFFINE,
                                (0, 0, 0, k * dx, k * dy, _PAD - k * (x0 * dx + y0 * dy)),
                                resample=Image.BILINEAR)
        else:
            _, c, r, stops = grad
            rx, ry = (r, r) if not isinstance(r, tuple) else r
            cx, cy = c[0] * self.k - org[0], c[1] * self.k - org[1]
            sx, sy = 127.5 / (rx * self.k), 127.5 / (ry * self.k)
            t = _RADIAL.transform(size, Image.AFFINE,
                                  (sx, 0, 128 - sx * cx, 0, sy, 128 - sy * cy),
                                  resample=Image.BILINEAR, fillcolor=255)
        tables = _lut(stops)
        return Image.merge("RGB", [t.point(tab) for tab in tables])

    def shape(self, poly, fill=None, grad=None, outline=None, width=0.5, alpha=255):
        P = [(x * self.k, y * self.k) for x, y in poly]
        x0, y0, x1, y1 = self._box(P)
        if x1 <= x0 or y1 <= y0:
            return
        size = (x1 - x0, y1 - y0)
        mask = Image.new("L", size, 0)
        ImageDraw.Draw(mask).polygon([(x - x0, y - y0) for x, y in P], fill=alpha)
        self.img.paste(self._source(size, (x0, y0), fill, grad), (x0, y0), mask)
        if outline is not None:
            self.stroke(poly, outline, width, closed=True)

    def stroke(self, pts, color, width, closed=False, caps=True):
        P = [(x * self.k, y * self.k) for x, y in pts]
        if closed:
            P = P + [P[0], P[1]]
        w = max(1, int(round(width * self.k)))
        c = rgba(color)
        d = ImageDraw.Draw(self.img)
        d.line(P, fill=c, width=w, joint="curve")
        if caps and not closed and w > 2:
            r = w / 2
            for x, y in (P[0], P[-1]):
                d.ellipse((x - r, y - r, x + r, y + r), fill=c)

    def dot(self, c, r, color):
        x, y, r = c[0] * self.k, c[1] * self.k, r * self.k
        cc = rgba(color)
        ImageDraw.Draw(self.img).ellipse((x - r, y - r, x + r, y + r), fill=cc)

    def layer(self):
        return Canvas(self.w, self.h, scale=self.scale)

    def merge(self, lay, blur=0.0, opacity=1.0, clip=None):
        im = lay.img
        if blur:
            im = im.filter(ImageFilter.GaussianBlur(blur * self.k))
        a = im.getchannel("A")
        if opacity != 1.0:
            a = a.point(lambda v: int(v * opacity))
        if clip is not None:
            m = Image.new("L", im.size, 0)
            ImageDraw.Draw(m).polygon([(x * self.k, y * self.k) for x, y in clip], fill=255)
            a = ImageChops.multiply(a, m)
        im = im.copy()
        im.putalpha(a)
        self.img = Image.alpha_composite(self.img, im)


class Pic(Canvas):
    def __init__(self, w, h, seed, scale=1):
        super().__init__(w, h, (255, 255, 255, 255), seed, scale)

    def background(self, top, bottom, spots, blur=5.0, light=None):
        """Soft out-of-focus garden: a vertical gradient plus blurred blots."""
        self.shape([(0, 0), (self.w, 0), (self.w, self.h), (0, self.h)],
                   grad=("lin", (0, 0), (0, self.h), [top, bottom]))
        lay = self.layer()
        for color, count, rmin, rmax, alpha in spots:
            for _ in range(count):
                c = (self.rng.uniform(-5, self.w + 5), self.rng.uniform(-5, self.h + 5))
                r = self.rng.uniform(rmin, rmax)
                lay.shape(ellipse(c, r, r * self.rng.uniform(0.7, 1.0), self.rng.uniform(0, 180), 24),
                          fill=color, alpha=alpha)
        self.merge(lay, blur=blur)
        if light is not None:
            glow = self.layer()
            glow.shape(ellipse(light[0], light[1], light[1] * 0.8), fill=light[2], alpha=light[3])
            self.merge(glow, blur=light[1] * 0.5)

    def shadow(self, poly, offset=(1.5, 2.0), blur=2.5, alpha=70):
        lay = self.layer()
        lay.shape([(x + offset[0], y + offset[1]) for x, y in poly], fill=(0, 0, 0), alpha=alpha)
        self.merge(lay, blur=blur)

    def save_jpeg(self, path):
        size = (self.w * self.scale, self.h * self.scale)
        out = self.img.convert("RGB").resize(size, Image.LANCZOS)
        out = out.filter(ImageFilter.UnsharpMask(radius=0.7 * self.scale, percent=30, threshold=1))
        out.save(path, "JPEG", quality=90, optimize=True, progressive=False, subsampling=0)
        return out


# ------------------------------------------------------- plant parts

def stem(p, pts, width, dark, light, hi=True):
    p.stroke(pts, dark, width)
    if hi and width > 1.2:
        off = width * 0.18
        p.stroke([(x - off, y - off * 0.3) for x, y in pts], light, width * 0.45)


def leaf(p, base, ang, length, width, dark, light, bend=0.0, a=0.7, b=0.9,
         rib=True, outline=None, ruffle=0.0, rfreq=6.0):
    left, right, mid = petal_edges(base, ang, length, width, a=a, b=b, bend=bend,
                                   ruffle=ruffle, rfreq=rfreq)
    poly = left + right[::-1]
    tip = mid[-1]
    p.shape(poly, grad=("lin", base, tip, [dark, light, mix(light, dark, 0.3)]))
    # darker half gives the fold of the blade
    half = left + mid[::-1]
    p.shape(half, fill=mix(dark, (0, 0, 0), 0.1), alpha=90)
    if rib:
        p.stroke(mid[:-3], mix(light, (255, 255, 220), 0.35), max(0.35, width * 0.05))
    if outline is not None:
        p.stroke(poly, outline, 0.35, closed=True)
    return mid


def grass(p, base, top, ctrl, width, dark, light):
    """A narrow strap leaf from base to top, bowing through ctrl."""
    pts = bez(base, ctrl, ctrl, top, 30)
    left, right = [], []
    for i, q in enumerate(pts):
        t = i / (len(pts) - 1)
        if i < len(pts) - 1:
            a = angle_of(q, pts[i + 1])
        u = vec(a + 90)
        hw = width / 2 * (1 - t**2.2)
        left.append(add(q, u, hw))
        right.append(add(q, u, -hw))
    poly = left + right[::-1]
    p.shape(poly, grad=("lin", base, top, [dark, light]))
    p.shape(left + pts[::-1], fill=mix(dark, (0, 0, 0), 0.15), alpha=80)


# ------------------------------------------------------------ flowers

def carnation_head(p, c, R, sy, rng, deep, mid, light, edge):
    layers = [(1.00, 13, 0.0, 0.0), (0.86, 11, 0.5, 0.16), (0.70, 9, 0.2, 0.34),
              (0.52, 7, 0.7, 0.50), (0.32, 5, 0.3, 0.64)]
    for rf, n, off, rise in layers:
        cc = (c[0], c[1] - R * rise * 0.55)
        for k in range(n):
            a0 = 360.0 * (k + off) / n + rng.uniform(-9, 9)
            half = 360.0 / n * 0.8
            r = R * rf * rng.uniform(0.9, 1.05)
            pts = [polar(cc, r * 0.15, a0, sy)]
            m = 9
            for j in range(2 * m + 1):
                ang = a0 - half + 2 * half * j / (2 * m)
                rr = r * (1.0 if j % 2 == 0 else rng.uniform(0.88, 0.94)) * rng.uniform(0.95, 1.04)
                rr *= 1 + 0.06 * math.sin(j * 0.9 + k)
                pts.append(polar(cc, rr, ang, sy))
            g = ("rad", cc, (r * 1.02, r * sy * 1.02), [deep, mid, light, edge])
            p.shape(pts, grad=g, outline=mix(deep, mid, 0.3), width=0.28)


def carnation_calyx(p, top, bottom, w, dark, light):
    tw, bw = w, w * 0.55
    poly = [(top[0] - tw / 2, top[1]), (top[0] - tw * 0.3, top[1] - w * 0.35),
            (top[0] - tw * 0.12, top[1] - w * 0.05), (top[0], top[1] - w * 0.45),
            (top[0] + tw * 0.12, top[1] - w * 0.05), (top[0] + tw * 0.3, top[1] - w * 0.35),
            (top[0] + tw / 2, top[1]), (bottom[0] + bw / 2, bottom[1]),
            (bottom[0], bottom[1] + w * 0.15), (bottom[0] - bw / 2, bottom[1])]
    p.shape(poly, grad=("lin", (top[0] - tw / 2, 0), (top[0] + tw / 2, 0), [light, dark]),
            outline=mix(dark, (0, 0, 0), 0.3), width=0.3)


def draw_carnation(p):
    rng = p.rng
    p.background("#E9EEDB", "#93AE82",
                 [("#FFFFF0", 8, 6, 16, 150), ("#6E9460", 10, 8, 20, 140),
                  ("#F3C7D6", 4, 4, 9, 110)], light=((30, 20), 40, "#FFFFFF", 120))
    green_d, green_l = "#4F7A5C", "#9CC3A4"
    # stems and narrow grey-green leaves
    stem(p, bez((60, 103), (60, 90), (58, 78), (60, 62)), 2.6, green_d, green_l)
    stem(p, bez((118, 103), (120, 80), (112, 60), (108, 44)), 2.0, green_d, green_l)
    stem(p, bez((20, 103), (24, 84), (20, 60), (18, 46)), 1.6, green_d, green_l)
    for base, top, ctrl in [((60, 88), (38, 74), (46, 80)), ((60, 86), (82, 76), (74, 80)),
                            ((116, 80), (132, 66), (126, 72)), ((22, 82), (6, 70), (12, 74)),
                            ((118, 92), (96, 84), (104, 86))]:
        grass(p, base, top, ctrl, 3.2, green_d, green_l)
    # bud on the left
    carnation_calyx(p, (18, 44), (19, 56), 6.5, green_d, green_l)
    p.shape(petal((18, 45), -90, 10, 6, a=0.5, b=0.7), grad=("lin", (18, 46), (18, 35),
                                                              ["#B82556", "#F27AA4"]),
            outline="#8A1740", width=0.3)
    # second head, smaller, behind
    carnation_calyx(p, (108, 44), (109, 56), 9, green_d, green_l)
    carnation_head(p, (108, 36), 17, 0.6, rng, "#B8235A", "#E9558A", "#F896B6", "#FFD6E3")
    # main head
    carnation_calyx(p, (60, 64), (60, 78), 13, green_d, green_l)
    p.shadow(ellipse((60, 46), 30, 20), blur=3, alpha=60)
    carnation_head(p, (60, 48), 31, 0.6, rng, "#B01C52", "#E44A80", "#F78DB0", "#FFD2E0")


def mum_head(p, c, R, rng, sy, outer_d, outer_l, inner_d, inner_l, count=170):
    """Pompom head: spoon petals on a sunflower-like spiral, outermost first."""
    # a bed of colour under the petals so no gap shows the background
    p.shape(ellipse((c[0], c[1] - R * 0.05), R * 0.8, R * 0.8 * sy), fill=mix(outer_d, inner_d, 0.6))
    p.shape(ellipse((c[0], c[1] - R * 0.08), R * 0.35, R * 0.35 * sy), fill=inner_d)
    for i in range(count):
        f = i / (count - 1)          # 0 at the rim, 1 in the middle
        rt = R * math.sqrt(1 - 0.97 * f) * rng.uniform(0.93, 1.03)
        L = R * (0.42 - 0.24 * f)
        ang = i * 137.508 + rng.uniform(-4, 4)
        cd = mix(outer_d, inner_d, f ** 0.8)
        cl = mix(outer_l, inner_l, f ** 0.8)
        cc = (c[0], c[1] - R * 0.1 * f)
        tip = polar(cc, rt, ang, sy)
        base = polar(cc, max(rt - L, 0.0), ang, sy)
        poly = petal(base, angle_of(base, tip), dist(base, tip), R * (0.2 - 0.06 * f), a=1.1, b=0.35)
        # the heart stays bright: its petals stand up and catch the light
        p.shape(poly, grad=("lin", base, tip, [mix(cd, (60, 20, 0), 0.35 * (1 - f)), cd, cl]),
                outline=mix(cd, (70, 20, 0), 0.55 - 0.3 * f), width=0.28)


def draw_chrysanthemum(p):
    rng = p.rng
    p.background("#5E7A52", "#2E4A30",
                 [("#8DA86C", 10, 6, 16, 150), ("#1F3620", 8, 8, 18, 150),
                  ("#C9A54A", 4, 3, 7, 90)], light=((110, 12), 36, "#C7D6A0", 110))
    gd, gl = "#2F5A2A", "#6E9A4E"
    stem(p, bez((60, 103), (62, 92), (60, 84), (60, 76)), 2.8, gd, gl)
    stem(p, bez((118, 103), (120, 86), (114, 66), (112, 48)), 2.0, gd, gl)
    leaf(p, (60, 92), 200, 30, 16, gd, gl, bend=0.1, a=0.6, b=0.6, ruffle=0.12, rfreq=7)
    leaf(p, (62, 88), -20, 28, 15, gd, gl, bend=-0.1, a=0.6, b=0.6, ruffle=0.12, rfreq=7)
    leaf(p, (116, 80), -30, 20, 11, gd, gl, bend=-0.1, a=0.6, b=0.6, ruffle=0.12, rfreq=6)
    mum_head(p, (112, 36), 19, rng, 0.9, "#9C4514", "#D9852E", "#E9A21C", "#FFE27A", count=150)
    p.shadow(ellipse((58, 46), 36, 32), blur=3.5, alpha=90)
    mum_head(p, (58, 46), 36, rng, 0.9, "#8E3A10", "#D07828", "#EEA51A", "#FFE680", count=190)


def daffodil_head(p, c, R, phi, k, tep_d, tep_l, tep_o, cup_d, cup_l, rim, cup_r, cup_len,
                  rot=0.0, tep_w=0.6, tep_b=0.6):
    """Six tepals around a cup; phi/k turn the flower away from the viewer."""
    for offs, shade in ((0.0, 0.0), (60.0, 0.08)):
        for j in range(3):
            ang = rot + offs + 120.0 * j
            poly = foreshorten(petal(c, ang, R, R * tep_w, a=0.5, b=tep_b), c, phi, k)
            tip = foreshorten([polar(c, R, ang)], c, phi, k)[0]
            p.shape(poly, grad=("lin", c, tip, [mix(tep_d, (0, 0, 0), shade), tep_l]),
                    outline=tep_o, width=0.3)
    u = vec(phi)
    depth = cup_len * math.sqrt(max(0.0, 1 - k * k))
    mouth = (c[0] + u[0] * depth, c[1] + u[1] * depth)
    base = foreshorten(ellipse(c, cup_r * 0.8, cup_r * 0.8), c, phi, k)
    mouth_pts = foreshorten(blob(mouth, cup_r, 0.07, 9), mouth, phi, k)
    v = vec(phi + 90)
    hull = [add(c, v, cup_r * 0.8), add(mouth, v, cup_r), add(mouth, v, -cup_r), add(c, v, -cup_r * 0.8)]
    p.shape(base, fill=cup_d)
    p.shape(hull, grad=("lin", add(c, v, cup_r), add(c, v, -cup_r), [cup_l, cup_d]))
    p.shape(mouth_pts, fill=cup_l, outline=rim, width=0.55)
    inner = foreshorten(ellipse(mouth, cup_r * 0.62, cup_r * 0.62), mouth, phi, k)
    p.shape(inner, grad=("rad", mouth, cup_r * 0.7, [mix(cup_d, (90, 40, 0), 0.5), cup_d]))
    p.dot(mouth, max(0.5, cup_r * 0.18), mix(cup_l, (255, 255, 200), 0.4))


def draw_jonquil(p):
    p.background("#CFE2F0", "#7FA86C",
                 [("#FFFFFF", 6, 6, 14, 140), ("#5F8A50", 10, 8, 18, 140),
                  ("#F5E27A", 4, 3, 7, 90)], light=((110, 18), 34, "#FFFFFF", 110))
    gd, gl = "#3E6E34", "#86B265"
    for base, top, ctrl in [((30, 104), (8, 40), (20, 60)), ((50, 104), (60, 30), (56, 60)),
                            ((96, 104), (124, 38), (110, 60)), ((80, 104), (84, 50), (84, 70))]:
        grass(p, base, top, ctrl, 3.0, gd, gl)
    heads = [
        # stem bottom, stem top, flowers (offset from top, R, phi, k, rot)
        ((40, 104), (42, 30), [((-12, -6), 10, 200, 0.85, 5), ((6, -12), 9.5, -60, 0.9, 20),
                                ((10, 6), 9, 20, 0.55, 0), ((-6, 12), 8, 160, 0.45, 10)]),
        ((96, 104), (102, 34), [((-10, -4), 10, 230, 0.8, 15), ((11, -8), 9, -30, 0.75, 30),
                                 ((8, 10), 8.5, 40, 0.5, 0)]),
    ]
    for sb, st, fl in heads:
        stem(p, bez(sb, (sb[0], sb[1] - 30), (st[0], st[1] + 30), st), 1.8, gd, gl)
        for off, R, phi, k, rot in fl:
            fc = (st[0] + off[0], st[1] + off[1])
            p.stroke(bez(st, (st[0], st[1] - 2), fc, fc, 8), "#5C8A3E", 0.8)
        p.shape(petal(st, -80, 8, 3.2, a=0.5, b=0.9), fill="#C9B98A", outline="#9C8A5A", width=0.2)
        for off, R, phi, k, rot in sorted(fl, key=lambda f: f[3]):
            fc = (st[0] + off[0], st[1] + off[1])
            daffodil_head(p, fc, R, phi, k, "#F2BC12", "#FFE45A", "#C98E00",
                          "#E8A000", "#FFD22A", "#C88000", R * 0.3, R * 0.22, rot=rot, tep_w=0.62)


def lark_floret(p, c, r, face, spur_ang, dark, light, rng):
    sp = petal(c, spur_ang, r * 1.7, r * 0.55, a=0.35, b=1.6, bend=0.12)
    p.shape(sp, grad=("lin", c, tip_of(c, spur_ang, r * 1.7), [dark, mix(dark, (0, 0, 40), 0.2)]),
            outline=mix(dark, (0, 0, 0), 0.4), width=0.25)
    rot = rng.uniform(-20, 20)
    for j in range(5):
        ang = -90 + 72 * j + rot
        poly = foreshorten(petal(c, ang, r, r * 0.85, a=0.7, b=0.4), c, face, 0.8)
        tp = foreshorten([polar(c, r, ang)], c, face, 0.8)[0]
        p.shape(poly, grad=("lin", c, tp, [dark, light]), outline=mix(dark, (0, 0, 0), 0.35),
                width=0.25)
    p.shape(ellipse(add(c, (0, -r * 0.05)), r * 0.3, r * 0.26), fill=mix(light, (255, 255, 255), 0.3),
            outline=mix(dark, (0, 0, 0), 0.1), width=0.2)
    p.dot(add(c, (0, r * 0.02)), r * 0.08, mix(dark, (0, 0, 0), 0.3))


def larkspur_spike(p, x0, y_bot, y_top, lean, r0, dark, light, rng, side=1):
    pts = bez((x0, 105), (x0, y_bot), (x0 + lean, y_top + 20), (x0 + lean, y_top), 40)
    stem(p, pts, 1.5, "#3F6A34", "#7FA85C")
    n = len(pts)
    # buds at the tip
    for i, t in enumerate([0.98, 0.95, 0.92, 0.89, 0.86]):
        q = pts[int(t * (n - 1))]
        s = 1 if i % 2 == 0 else -1
        bc = add(q, (s * 1.6, 0))
        sz = 1.4 + i * 0.35
        p.shape(ellipse(bc, sz * 0.8, sz * 1.3, 0), fill=mix(dark, (20, 10, 60), 0.3),
                outline=mix(dark, (0, 0, 0), 0.4), width=0.2)
        p.stroke([bc, add(bc, (s * sz * 1.2, -sz * 1.6))], mix(dark, (0, 0, 0), 0.2), 0.5)
    florets = []
    steps = 9
    for i in range(steps):
        t = 0.15 + 0.68 * i / (steps - 1)
        q = pts[int(t * (n - 1))]
        s = 1 if (i + side) % 2 == 0 else -1
        r = r0 * (1 - 0.55 * (i / (steps - 1)))
        fc = add(q, (s * r * 0.7, 0))
        florets.append((fc, r, s))
    for fc, r, s in reversed(florets):
        lark_floret(p, fc, r, 0 if s > 0 else 180, -90 + s * 55, dark, light, rng)


def draw_larkspur(p):
    rng = p.rng
    p.background("#F1ECDD", "#A6BE8E",
                 [("#FFFFFF", 8, 6, 14, 150), ("#86A66E", 10, 8, 18, 140),
                  ("#E6D7B4", 5, 5, 10, 110)], light=((30, 15), 40, "#FFFFF5", 120))
    gd, gl = "#3F6A34", "#86B265"
    # finely cut foliage at the foot of the spikes
    for k in range(22):
        x = rng.uniform(5, 132)
        a = rng.uniform(-150, -30)
        p.shape(petal((x, 104), a, rng.uniform(10, 22), 1.6, a=0.5, b=0.8),
                grad=("lin", (x, 104), (x, 85), [gd, gl]))
    larkspur_spike(p, 28, 80, 14, -2, 7.5, "#5544B8", "#9C96F2", rng, side=0)
    larkspur_spike(p, 108, 80, 10, 4, 7.5, "#6A3FB0", "#B49AF0", rng, side=1)
    larkspur_spike(p, 68, 85, 4, 1, 9.0, "#3B48B4", "#8CA4F5", rng, side=1)


def lily_bell(p, top, w, h, ang, bud=False):
    """A hanging bell; top is the attachment point, ang its axis (90 = straight down)."""
    pts = []
    n = 12
    for i in range(n + 1):  # right side, top to rim
        t = i / n
        hw = w / 2 * (0.35 + 0.65 * math.sin(t * math.pi / 2) ** 0.6)
        pts.append((hw, t * h))
    if bud:
        rim = [(w * 0.3, h * 1.05), (0, h * 1.12), (-w * 0.3, h * 1.05)]
    else:
        rim = [(w * 0.66, h * 1.02), (w * 0.58, h * 1.1), (w * 0.36, h * 0.98), (w * 0.2, h * 1.12),
               (0, h * 1.0), (-w * 0.2, h * 1.12), (-w * 0.36, h * 0.98), (-w * 0.58, h * 1.1),
               (-w * 0.66, h * 1.02)]
    outline = [(0, -h * 0.05)] + pts + rim + [(-x, y) for x, y in reversed(pts)]
    u = vec(ang - 90)
    world = [(top[0] + x * u[0] - y * u[1], top[1] + x * u[1] + y * u[0]) for x, y in outline]
    a = (top[0] - w * 0.5 * u[0], top[1] - w * 0.5 * u[1])
    b = (top[0] + w * 0.5 * u[0], top[1] + w * 0.5 * u[1])
    if bud:
        stops = ["#F4F8E4", "#C9D9A8"]
    else:
        stops = ["#FFFFFF", "#F6F8F0", "#BCC8B0"]
    p.shape(world, grad=("lin", a, b, stops), outline="#8FA088", width=0.3)


def draw_lily_of_the_valley(p):
    rng = p.rng
    p.background("#6E8E58", "#25402A",
                 [("#9CB87A", 8, 6, 16, 140), ("#16301C", 10, 8, 20, 150),
                  ("#D8E6B8", 4, 3, 7, 90)], light=((110, 14), 40, "#C8DCA8", 110))
    gd, gl = "#2A6A30", "#74B45E"
    # two broad leaves
    leaf(p, (58, 106), -112, 98, 34, gd, gl, bend=0.12, a=0.8, b=0.8)
    leaf(p, (76, 106), -58, 90, 30, "#2E7232", "#80BE64", bend=-0.12, a=0.8, b=0.8)
    # arching flower stalk
    arch = bez((66, 104), (60, 40), (88, 6), (128, 36), 60)
    stem(p, arch, 1.4, "#4E7A36", "#9CC47A")
    n = len(arch)
    bells = []
    for i, t in enumerate([0.4, 0.5, 0.6, 0.7, 0.79, 0.88, 0.96]):
        q = arch[int(t * (n - 1))]
        size = 1.0 - 0.08 * i
        top = add(q, (1.5 + i * 0.2, 7.5 * size))
        bells.append((q, top, size, i >= 5))
    for q, top, size, bud in bells:
        p.stroke(bez(q, (q[0] + 2, q[1]), (top[0], top[1] - 3), top, 10), "#6E9A50", 0.6)
        lily_bell(p, top, 13 * size, 11 * size, 90 + rng.uniform(-10, 6), bud=bud)


def draw_narcissus(p):
    p.background("#A9CBE8", "#6F9A62",
                 [("#FFFFFF", 6, 6, 14, 130), ("#4E7E4C", 10, 8, 18, 140),
                  ("#D9E8F4", 5, 5, 10, 120)], light=((30, 16), 40, "#FFFFFF", 110))
    gd, gl = "#3C6E44", "#8CB88A"
    for base, top, ctrl in [((20, 104), (4, 40), (14, 60)), ((44, 104), (30, 56), (38, 74)),
                            ((110, 104), (134, 44), (124, 64)), ((84, 104), (96, 60), (92, 80))]:
        grass(p, base, top, ctrl, 4.0, gd, gl)
    stem(p, bez((58, 104), (58, 84), (56, 74), (56, 60)), 2.4, gd, gl)
    stem(p, bez((98, 104), (100, 80), (104, 60), (108, 46)), 2.0, gd, gl)
    p.shape(petal((108, 46), -70, 9, 3.4, a=0.5, b=0.9), fill="#CFC29A", outline="#A0906A", width=0.2)
    daffodil_head(p, (108, 36), 17, 200, 0.72, "#D6D8CC", "#FFFFFF", "#A8AC9C",
                  "#E87A10", "#FFC21A", "#D2400C", 3.6, 2.2, rot=-80, tep_w=0.78, tep_b=0.7)
    p.shadow(ellipse((56, 44), 26, 26), blur=3, alpha=60)
    daffodil_head(p, (56, 44), 27, -20, 0.93, "#D4D8CC", "#FFFFFF", "#A0A494",
                  "#E8700C", "#FFC81E", "#D2380A", 5.5, 3.0, rot=-90, tep_w=0.8, tep_b=0.7)


def orchid_flower(p, c, R, rng, ang=0.0):
    def P(q):  # rotate around c
        ca, sa = vec(ang)
        dx, dy = q[0] - c[0], q[1] - c[1]
        return c[0] + dx * ca - dy * sa, c[1] + dx * sa + dy * ca

    def part(poly, stops, g0, g1, o="#7A1060"):
        p.shape([P(q) for q in poly], grad=("lin", P(g0), P(g1), stops), outline=o, width=0.3)

    sep_d, sep_l = "#B23A9A", "#E7A6DC"
    pet_d, pet_l = "#C0399E", "#F2B6E6"
    # sepals: dorsal up, laterals down
    for a in (-90, 60, 120):
        part(petal(c, a, R * 0.62, R * 0.4, a=0.7, b=0.55), [sep_d, sep_l], c, polar(c, R * 0.62, a))
    # broad side petals
    for a in (-18, 198):
        part(petal(c, a, R * 0.72, R * 0.72, a=1.0, b=0.35), [pet_d, pet_l, mix(pet_l, "#FFFFFF", 0.3)],
             c, polar(c, R * 0.72, a))
        for dv in (-12, -4, 4, 12):
            vein = [polar(c, R * 0.12, a + dv * 0.6), polar(c, R * 0.42, a + dv), polar(c, R * 0.58, a + dv * 1.2)]
            p.stroke([P(q) for q in vein], (140, 20, 110, 110), 0.3)
    # lip: side lobes, mid lobe with two small whiskers, yellow callus
    lip_d, lip_l = "#7E0E5E", "#C8288E"
    for a in (40, 140):
        part(petal(add(c, (0, R * 0.06)), a, R * 0.3, R * 0.22, a=0.6, b=0.4), [lip_d, lip_l], c,
             polar(c, R * 0.3, a))
    mid_base = add(c, (0, R * 0.1))
    part(petal(mid_base, 90, R * 0.42, R * 0.3, a=0.4, b=0.6), [lip_d, lip_l, lip_d], mid_base,
         add(mid_base, (0, R * 0.42)))
    tipp = add(mid_base, (0, R * 0.4))
    for s in (-1, 1):
        p.stroke([P(q) for q in bez(tipp, add(tipp, (s * R * 0.08, R * 0.05)),
                                      add(tipp, (s * R * 0.16, R * 0.02)), add(tipp, (s * R * 0.18, -R * 0.06)), 8)],
                 "#7E0E5E", 0.35)
    p.shape([P(q) for q in ellipse(add(c, (0, R * 0.1)), R * 0.1, R * 0.07)], fill="#FFD028",
            outline="#C07A10", width=0.2)
    p.shape([P(q) for q in ellipse(add(c, (0, -R * 0.01)), R * 0.055, R * 0.07)], fill="#FFF4FA",
            outline="#B07AA0", width=0.2)


def draw_orchid(p):
    rng = p.rng
    p.background("#EEF0E2", "#8FAA7E",
                 [("#FFFFFF", 8, 6, 16, 150), ("#6E9260", 10, 8, 18, 140),
                  ("#E2CFE2", 5, 5, 10, 120)], light=((104, 16), 40, "#FFFFFF", 120))
    # broad fleshy leaves at the bottom
    leaf(p, (60, 104), 200, 48, 18, "#2E5A2A", "#6E9A4E", bend=0.08, a=0.9, b=0.5)
    leaf(p, (66, 104), -15, 50, 19, "#2A5428", "#689448", bend=-0.1, a=0.9, b=0.5)
    arch = bez((62, 104), (52, 40), (70, 8), (124, 14), 60)
    stem(p, arch, 1.3, "#4A5A30", "#8A9A60")
    n = len(arch)
    # bud near the tip
    q = arch[n - 3]
    p.shape(ellipse(add(q, (2, 3)), 3.5, 4.5, -30), grad=("lin", add(q, (0, 0)), add(q, (4, 8)),
                                                          ["#E7A6DC", "#B23A9A"]),
            outline="#7A1060", width=0.3)
    q = arch[int(0.83 * (n - 1))]
    p.stroke([q, add(q, (4, 6))], "#4A5A30", 0.8)
    orchid_flower(p, add(q, (6, 14)), 24, rng, ang=8)
    q = arch[int(0.58 * (n - 1))]
    p.stroke([q, add(q, (-3, 8))], "#4A5A30", 0.8)
    p.shadow(ellipse(add(q, (-8, 24)), 30, 26), blur=3, alpha=50)
    orchid_flower(p, add(q, (-8, 24)), 34, rng, ang=-6)


def pansy_flower(p, c, R, upper, upper_l, lower, lower_l, rim, blotch, rng, rot=0.0):
    def P(q):
        ca, sa = vec(rot)
        dx, dy = q[0] - c[0], q[1] - c[1]
        return c[0] + dx * ca - dy * sa, c[1] + dx * sa + dy * ca

    def pet(a, L, W, dark, light, edge=None, o="#3A1450"):
        poly = petal(c, a, L, W, a=0.9, b=0.28, ruffle=0.015, rfreq=5)
        tip = polar(c, L, a)
        if edge is not None:
            p.shape([P(q) for q in petal(c, a, L * 1.04, W * 1.06, a=0.9, b=0.28)], fill=edge,
                    outline=o, width=0.3)
            poly = petal(c, a, L * 0.93, W * 0.92, a=0.9, b=0.28, ruffle=0.015, rfreq=5)
            p.shape([P(q) for q in poly], grad=("lin", c, tip, [dark, light]))
        else:
            p.shape([P(q) for q in poly], grad=("lin", c, tip, [dark, light]), outline=o, width=0.3)

    pet(-118, R * 0.98, R * 0.92, upper, upper_l)
    pet(-62, R * 0.98, R * 0.92, upper, upper_l)
    pet(-168, R * 0.82, R * 0.74, lower, lower_l, edge=rim)
    pet(-12, R * 0.82, R * 0.74, lower, lower_l, edge=rim)
    pet(90, R * 0.9, R * 1.0, lower, lower_l, edge=rim)
    # dark face with whiskers
    face = blob(add(c, (0, R * 0.08)), R * 0.36, 0.18, 3, math.pi / 2, rng=rng, jitter=0.04)
    p.shape([P(q) for q in face], fill=blotch)
    lay = p.layer()
    for a in range(-175, 5, 12):
        q0 = polar(c, R * 0.2, -a)
        q1 = polar(c, R * (0.5 + 0.12 * rng.random()), -a + rng.uniform(-4, 4))
        lay.stroke([P(q0), P(q1)], blotch, 0.55)
    p.merge(lay, blur=0.15)
    p.shape([P(q) for q in ellipse(add(c, (0, R * 0.02)), R * 0.08, R * 0.07)], fill="#FFF6C0")
    p.dot(P(add(c, (0, R * 0.04))), R * 0.04, "#E07A10")


def draw_pansy(p):
    rng = p.rng
    p.background("#BCD3A6", "#557A48",
                 [("#E8F2D4", 8, 6, 14, 140), ("#3E6236", 10, 8, 18, 140),
                  ("#D8C8F0", 3, 4, 8, 90)], light=((20, 14), 36, "#FFFFFF", 110))
    gd, gl = "#2F6030", "#7CAE5C"
    for base, a, L, W in [((40, 104), 200, 30, 20), ((96, 104), -20, 30, 20), ((70, 104), -70, 26, 18),
                          ((130, 70), -40, 22, 15)]:
        leaf(p, base, a, L, W, gd, gl, bend=0.05, a=0.6, b=0.45, ruffle=0.04, rfreq=8)
    pansy_flower(p, (116, 26), 22, "#E2B80E", "#FFE45A", "#F2C40C", "#FFF07A", "#C69A08",
                 "#4A1A3C", rng, rot=14)
    p.shadow(ellipse((56, 52), 38, 38), blur=3.5, alpha=70)
    pansy_flower(p, (56, 52), 42, "#4A1486", "#8E52D2", "#F2C412", "#FFE870", "#6A2A9A",
                 "#2A0A30", rng, rot=-4)


def poppy_flower(p, c, R, rng, tilt=1.0, phi=90.0):
    petals = [(-135, 0.0), (-45, 0.0), (45, 0.06), (135, 0.06)]
    for a, sh in petals:
        a2 = a + rng.uniform(-6, 6)
        poly = petal(c, a2, R, R * 1.35, a=0.75, b=0.32, ruffle=0.02, rfreq=7, rphase=rng.uniform(0, 6))
        poly = foreshorten(poly, c, phi, tilt)
        tip = foreshorten([polar(c, R, a2)], c, phi, tilt)[0]
        dark = mix("#C8140A", (0, 0, 0), sh)
        p.shape(poly, grad=("lin", c, tip, [mix(dark, (0, 0, 0), 0.25), dark, "#F23A1C", "#FF6A40"]),
                outline="#8A0A04", width=0.35)
        # crinkles
        lay = p.layer()
        for _ in range(5):
            da = rng.uniform(-30, 30)
            q = [polar(c, R * 0.3, a2 + da * 0.5), polar(c, R * 0.65, a2 + da + rng.uniform(-5, 5)),
                 polar(c, R * 0.95, a2 + da * 1.2)]
            lay.stroke(foreshorten(q, c, phi, tilt), (120, 0, 0, 90), 0.4)
        p.merge(lay, blur=0.2, clip=poly)
        # black blotch at the base
        bl = foreshorten(petal(c, a2, R * 0.34, R * 0.34, a=0.5, b=0.6), c, phi, tilt)
        lay = p.layer()
        lay.shape(bl, fill="#120404")
        p.merge(lay, blur=0.6, clip=poly)
    # stamens and seed pod
    for k in range(40):
        a = rng.uniform(0, 360)
        q0 = polar(c, R * 0.1, a, tilt)
        q1 = polar(c, R * rng.uniform(0.2, 0.3), a, tilt)
        p.stroke([q0, q1], "#1A1010", 0.35)
        p.dot(q1, 0.55, "#241414")
    p.shape(ellipse(c, R * 0.13, R * 0.13 * tilt), grad=("rad", add(c, (-R * 0.04, -R * 0.04)), R * 0.16,
                                                          ["#C8D0A0", "#7C8A5A"]),
            outline="#3A3A20", width=0.25)
    for k in range(8):
        a = 22.5 * k
        p.stroke([c, polar(c, R * 0.12, a, tilt)], "#3A2A3A", 0.3)


def draw_poppy(p):
    rng = p.rng
    p.background("#D2E6F2", "#7FA25C",
                 [("#FFFFFF", 6, 6, 14, 140), ("#5E8A42", 10, 8, 18, 150),
                  ("#E8A090", 3, 3, 6, 80)], light=((110, 14), 36, "#FFFFFF", 110))
    gd, gl = "#4C7A36", "#94BE6A"
    stem(p, bez((56, 104), (56, 86), (60, 74), (60, 62)), 2.0, gd, gl)
    stem(p, bez((108, 104), (110, 80), (118, 56), (116, 40)), 1.6, gd, gl)
    stem(p, bez((14, 104), (12, 70), (22, 40), (20, 34)), 1.4, gd, gl)
    for base, a, L, W in [((56, 96), 205, 24, 9), ((58, 92), -25, 22, 8), ((110, 92), -30, 18, 7)]:
        leaf(p, base, a, L, W, gd, gl, bend=0.1, a=0.6, b=0.7, ruffle=0.1, rfreq=9)
    # nodding bud
    p.shape(ellipse((22, 30), 4.2, 6, -25), grad=("lin", (18, 26), (26, 36), ["#9CC070", "#4C7A36"]),
            outline="#36582A", width=0.3)
    p.stroke([(20, 34), (22, 28)], (220, 60, 40), 0.6)
    poppy_flower(p, (116, 30), 17, rng, tilt=0.6)
    p.shadow(ellipse((58, 42), 34, 30), blur=3, alpha=60)
    poppy_flower(p, (58, 42), 34, rng, tilt=0.9)


def tulip(p, c, W, H, rng, lean=0.0):
    """Cup-shaped tulip; c is the bottom of the cup."""
    back = ["#8A0610", "#B8121C", "#D8302A"]
    side = ["#A00C14", "#D62424", "#F25A46"]
    front = ["#B01016", "#E4302A", "#FF6A50"]
    up = -90 + lean
    p.shape(petal(c, up, H, W * 0.7, a=0.45, b=0.6), grad=("lin", c, tip_of(c, up, H), back),
            outline="#600408", width=0.3)
    for s in (-1, 1):
        base = add(c, vec(up + 90), s * W * 0.06)
        a = up + s * 14
        p.shape(petal(base, a, H * 0.92, W * 0.62, a=0.45, b=0.55, bend=-s * 0.06),
                grad=("lin", add(base, vec(up + 90), -s * W * 0.3), add(base, vec(up + 90), s * W * 0.3), side),
                outline="#700608", width=0.3)
    fb = add(c, vec(up), H * 0.02)
    poly = petal(fb, up, H * 0.88, W * 0.62, a=0.45, b=0.5)
    p.shape(poly, grad=("lin", add(fb, vec(up + 90), -W * 0.3), add(fb, vec(up + 90), W * 0.3), front),
            outline="#700608", width=0.3)
    lay = p.layer()
    lay.stroke([add(fb, vec(up), H * 0.2), add(fb, vec(up), H * 0.7)], (255, 170, 150, 80), W * 0.12)
    p.merge(lay, blur=1.4, clip=poly)


def draw_red_tulips(p):
    rng = p.rng
    p.background("#E6EEF2", "#8DAE7A",
                 [("#FFFFFF", 8, 6, 14, 140), ("#6E9460", 10, 8, 18, 140),
                  ("#F2D0C8", 3, 4, 8, 80)], light=((24, 14), 40, "#FFFFFF", 120))
    gd, gl = "#3C6A48", "#8EB89A"
    tulips = [((32, 50), 25, 27, -6), ((70, 38), 29, 31, 2), ((106, 52), 25, 26, 8)]
    for (x, y), W, H, lean in tulips:
        stem(p, bez((x + lean * 0.3, 104), (x, 90), (x, y + 20), (x, y)), 2.6, gd, gl)
    leaf(p, (40, 104), -118, 64, 16, gd, gl, bend=0.1, a=0.6, b=0.8)
    leaf(p, (98, 104), -62, 62, 16, gd, gl, bend=-0.1, a=0.6, b=0.8)
    leaf(p, (68, 104), -98, 40, 14, "#366244", "#84AE90", bend=0.12, a=0.6, b=0.8)
    for (x, y), W, H, lean in tulips:
        p.shadow(ellipse((x, y - H * 0.45), W * 0.45, H * 0.55), blur=2.5, alpha=50)
        tulip(p, (x, y), W, H, rng, lean)


def sunflower(p, c, R, rng, sy=1.0, phi=90.0):
    disk = R * 0.45
    for layer, (dark, light, off, L) in enumerate([("#D08A00", "#F6C21C", 0.5, 0.98),
                                                    ("#E8A000", "#FFD93A", 0.0, 0.92)]):
        n = 22
        for j in range(n):
            a = 360.0 * (j + off) / n + rng.uniform(-3, 3)
            base = polar(c, disk * 0.85, a)
            Lp = (R - disk * 0.85) * L * rng.uniform(0.92, 1.05)
            poly = petal(base, a, Lp, R * 0.21, a=0.45, b=0.8, bend=rng.uniform(-0.06, 0.06))
            poly = foreshorten(poly, c, phi, sy)
            tip = foreshorten([polar(base, Lp, a)], c, phi, sy)[0]
            bb = foreshorten([base], c, phi, sy)[0]
            p.shape(poly, grad=("lin", bb, tip, [dark, light]), outline="#A86A00", width=0.3)
            p.stroke(foreshorten([polar(base, Lp * 0.15, a), polar(base, Lp * 0.7, a)], c, phi, sy),
                     (190, 120, 0), 0.25)
    dpoly = foreshorten(ellipse(c, disk, disk), c, phi, sy)
    p.shape(dpoly, grad=("rad", c, disk, ["#2A1406", "#4A260C", "#6E3C12", "#8A5016"]),
            outline="#3A1E08", width=0.4)
    N = int(disk * disk * 0.9)
    for i in range(N):
        r = disk * 0.94 * math.sqrt((i + 0.5) / N)
        a = i * 137.508
        q = foreshorten([polar(c, r, a)], c, phi, sy)[0]
        shade = 0.5 + 0.5 * math.sin(i * 0.7)
        p.dot(q, 0.32 + 0.25 * r / disk, mix("#1A0A02", "#7A4A18", shade * (0.4 + 0.6 * r / disk)))
    for i in range(int(disk * 5)):
        a = 360.0 * i / int(disk * 5)
        q = foreshorten([polar(c, disk * 0.97, a)], c, phi, sy)[0]
        p.dot(q, 0.5, "#C07A10")


def draw_sunflower(p):
    rng = p.rng
    p.background("#6FA6DC", "#A9CCE6",
                 [("#FFFFFF", 7, 6, 16, 170), ("#5A94D0", 6, 8, 18, 110),
                  ("#7AA85A", 6, 8, 14, 150)], light=((120, 10), 40, "#FFFFFF", 140))
    gd, gl = "#2F6A24", "#78B050"
    stem(p, bez((58, 104), (58, 96), (56, 90), (54, 84)), 3.2, gd, gl)
    stem(p, bez((124, 104), (126, 80), (122, 50), (120, 30)), 2.4, gd, gl)
    leaf(p, (58, 100), 200, 34, 24, gd, gl, bend=0.1, a=0.35, b=0.6, ruffle=0.03, rfreq=9)
    leaf(p, (60, 98), -20, 30, 22, gd, gl, bend=-0.1, a=0.35, b=0.6, ruffle=0.03, rfreq=9)
    leaf(p, (124, 76), -150, 20, 14, gd, gl, bend=0.1, a=0.35, b=0.6)
    sunflower(p, (122, 22), 18, rng, sy=0.6, phi=10)
    p.shadow(ellipse((54, 48), 44, 44), blur=3.5, alpha=70)
    sunflower(p, (54, 48), 45, rng)


def pea_blossom(p, c, r, ang, dark, light, rng, k=1.0):
    """Sweet pea: a broad ruffled standard behind two wings and a pale keel."""
    def P(q):
        ca, sa = vec(ang)
        dx, dy = q[0] - c[0], q[1] - c[1]
        return c[0] + dx * ca - dy * sa, c[1] + dx * sa + dy * ca

    def T(poly):
        return [P(q) for q in foreshorten(poly, c, 0, k)]

    o = mix(dark, (60, 0, 60), 0.4)
    # calyx where the stalk meets the flower
    p.shape(T(petal(add(c, (0, r * 0.55)), -90, r * 0.4, r * 0.3, a=0.5, b=0.6)), fill="#6E9A48",
            outline="#3E6A28", width=0.25)
    # standard: wide, wavy, with a shallow notch at the top
    std_c = add(c, (0, -r * 0.28))
    std = []
    for i in range(96):
        t = 2 * math.pi * i / 96
        rr = r * (1 + 0.045 * math.sin(11 * t + 0.7) + 0.02 * math.sin(23 * t))
        rr *= 1 - 0.1 * math.exp(-((t - 1.5 * math.pi) / 0.22) ** 2)
        std.append((std_c[0] + rr * 1.08 * math.cos(t), std_c[1] + rr * 0.8 * math.sin(t)))
    p.shape(T(std), grad=("rad", add(c, (0, r * 0.1)), r * 1.05, [dark, mix(dark, light, 0.45), light]),
            outline=o, width=0.3)
    lay = p.layer()
    for a in range(-168, -8, 12):
        lay.stroke(T([add(c, (0, r * 0.05)), polar(std_c, r * 0.95, a, 0.8)]),
                   mix(dark, (0, 0, 0), 0.15) + (60,), 0.3)
    p.merge(lay, blur=0.15, clip=T(std))
    # wings folded forward
    for s in (-1, 1):
        w = petal(add(c, (s * r * 0.05, -r * 0.05)), 90 - s * 48, r * 0.72, r * 0.62, a=0.9, b=0.35,
                  ruffle=0.03, rfreq=5)
        tipw = polar(c, r * 0.7, 90 - s * 48)
        p.shape(T(w), grad=("lin", c, tipw, [mix(dark, (0, 0, 0), 0.08), mix(dark, light, 0.5)]),
                outline=o, width=0.3)
    # keel
    p.shape(T(petal(add(c, (0, r * 0.1)), 90, r * 0.36, r * 0.26, a=0.7, b=0.45)),
            grad=("lin", c, add(c, (0, r * 0.45)), [mix(dark, light, 0.5), mix(light, "#FFFFFF", 0.2)]),
            outline=o, width=0.25)


def tendril(p, start, ang, length, r0, turns, hand, color):
    pts = [start]
    u = vec(ang)
    mid = add(start, u, length)
    pts += bez(start, add(start, u, length * 0.4), add(mid, vec(ang + 90 * hand), -r0), mid, 10)[1:]
    cen = add(mid, vec(ang + 90 * hand), r0)
    a0 = angle_of(cen, mid)
    n = int(30 * turns)
    for i in range(1, n + 1):
        t = i / n
        rr = r0 * (1 - 0.75 * t)
        pts.append(polar(cen, rr, a0 + hand * 360 * turns * t))
    p.stroke(pts, color, 0.7)


def draw_sweet_pea(p):
    rng = p.rng
    p.background("#F3F0E6", "#B3C7A2",
                 [("#FFFFFF", 8, 6, 14, 160), ("#98B486", 8, 8, 18, 130),
                  ("#EED2E6", 5, 5, 10, 120)], light=((24, 14), 40, "#FFFFFF", 120))
    gd, gl = "#4A7A3C", "#98C27C"
    main = bez((44, 104), (50, 70), (60, 46), (78, 30), 40)
    side = bez((100, 104), (98, 80), (104, 56), (112, 40), 40)
    stem(p, main, 1.8, gd, gl)
    stem(p, side, 1.5, gd, gl)
    for base, a, L, W in [((47, 84), 200, 18, 8), ((50, 78), -30, 17, 7), ((99, 86), -20, 16, 7),
                          ((99, 82), 210, 15, 6)]:
        leaf(p, base, a, L, W, gd, gl, a=0.6, b=0.6)
    tendril(p, main[12], 190, 12, 3.4, 1.7, 1, "#5E8E40")
    tendril(p, side[18], -10, 14, 3.0, 1.8, -1, "#5E8E40")
    tendril(p, main[26], 160, 12, 2.6, 1.5, 1, "#5E8E40")
    tendril(p, side[30], 200, 10, 2.4, 1.5, 1, "#5E8E40")
    blossoms = [
        # stalk, where on it, offset, radius, turn, dark, light, squash
        (main, 0.98, (2, -10), 15, -8, "#D04A86", "#FFD2E4", 1.0),
        (main, 0.80, (-22, -10), 14, -20, "#8A58C8", "#EADCFF", 0.92),
        (main, 0.62, (-20, 6), 13, -6, "#DA6E94", "#FFE0EA", 0.9),
        (side, 0.96, (0, -8), 15, 8, "#A464CC", "#F2E0FF", 1.0),
        (side, 0.74, (18, 2), 13, 18, "#E0608A", "#FFD8E2", 0.9),
        (main, 0.88, (22, 12), 12, 4, "#E58AB0", "#FFF0F6", 0.9),
    ]
    for path, t, off, r, ang, dark, light, k in blossoms:
        q = path[int(t * (len(path) - 1))]
        fc = add(q, off)
        p.stroke(bez(q, add(q, (off[0] * 0.3, off[1] * 0.3 + 4)), add(fc, (0, r * 0.9)), add(fc, (0, r * 0.7)), 10),
                 "#5E8E44", 0.7)
    for path, t, off, r, ang, dark, light, k in blossoms:
        q = path[int(t * (len(path) - 1))]
        pea_blossom(p, add(q, off), r, ang, dark, light, rng, k)


DRAW = {
    "01": draw_carnation, "02": draw_chrysanthemum, "03": draw_jonquil, "04": draw_larkspur,
    "05": draw_lily_of_the_valley, "06": draw_narcissus, "07": draw_orchid, "08": draw_pansy,
    "09": draw_poppy, "10": draw_red_tulips, "11": draw_sunflower, "12": draw_sweet_pea,
}


# ---------------------------------------------------------------- icons
#
# Geometry in a 256 x 256 box, the same numbers as icons/app.svg:
# five periwinkle petals around a dark red heart holding a yellow star,
# and a small yellow sparkle at the upper right.

LAVENDER, PERIWINKLE, YELLOW, DARKRED = "#C0C0FF", "#8080FF", "#FFFF00", "#400000"
FLOWER_C = (120, 136)
PETAL_D, PETAL_RX, PETAL_RY = 58, 42, 56
HEART_R = 46
STAR_R, STAR_r = 40, 17
SPARKLE_C, SPARKLE_R, SPARKLE_r = (206, 46), 42, 13
# page of the document icon; edges sit on half-pixels of the 32 px grid so
# its one-pixel outline stays sharp there
PAGE_L, PAGE_T, PAGE_R, PAGE_B, PAGE_FOLD = 36, 12, 220, 244, 56


def icon_motif(cv, ox, oy, k, line):
    """The flower-and-star motif; (ox, oy) and k place the 256 box on cv."""
    def T(pts):
        return [(ox + x * k, oy + y * k) for x, y in pts]

    fc = FLOWER_C
    for i in range(5):
        a = -90 + 72 * i
        pc = polar(fc, PETAL_D, a)
        cv.shape(T(ellipse(pc, PETAL_RY, PETAL_RX, a, 96)), fill=PERIWINKLE, outline=DARKRED,
                 width=line)
    for i in range(5):
        a = -90 + 72 * i
        hc = polar(fc, PETAL_D + 8, a)
        cv.shape(T(ellipse(hc, PETAL_RY * 0.5, PETAL_RX * 0.42, a, 64)), fill=LAVENDER)
    cv.shape(T(ellipse(fc, HEART_R, HEART_R, 0, 96)), fill=DARKRED)
    cv.shape(T(star(fc, STAR_R, STAR_r)), fill=YELLOW)
    cv.shape(T(star(SPARKLE_C, SPARKLE_R, SPARKLE_r, 4, -90)), fill=YELLOW, outline=DARKRED,
             width=line)


def draw_icon(size, document=False):
    cv = Canvas(size, size)
    line = max(1.0, size / 256 * 7)  # keep the outline a whole pixel wide when small
    if document:
        # page with a folded corner; motif scaled into its lower part
        k = size / 256
        L, T, R, B, fold = PAGE_L, PAGE_T, PAGE_R, PAGE_B, PAGE_FOLD
        page = [(L, T), (R - fold, T), (R, T + fold), (R, B), (L, B)]
        cv.shape([(x * k, y * k) for x, y in page], grad=("lin", (0, 0), (0, size), ["#FFFFFF", "#E4E4FF"]),
                 outline=DARKRED, width=line)
        flap = [(R - fold, T), (R - fold, T + fold), (R, T + fold)]
        cv.shape([(x * k, y * k) for x, y in flap], fill=LAVENDER, outline=DARKRED, width=line)
        for y, x1 in ((44, 140), (68, 148)):
            cv.stroke([(60 * k, y * k), (x1 * k, y * k)], PERIWINKLE, max(1.0, 8 * k))
        icon_motif(cv, 44 * k, 92 * k, 0.62 * k, line)
    else:
        icon_motif(cv, 0, 0, size / 256, line)
    return cv.img.resize((size, size), Image.LANCZOS)


# ----------------------------------------------------------------- main

# The bitmap sizes of the hicolor icon theme that the program installs.
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def main():
    flowers_dir = os.path.join(RES, "flowers")
    icons_dir = os.path.join(RES, "icons")
    os.makedirs(flowers_dir, exist_ok=True)
    os.makedirs(icons_dir, exist_ok=True)
    for num, key, w, h in FLOWERS:
        # the same drawing once more on a grid twice as dense, for screens
        # with two device pixels per pixel
        for scale, suffix in ((1, ""), (2, "@2x")):
            p = Pic(w, h, seed=int(num) * 7919, scale=scale)
            DRAW[num](p)
            p.save_jpeg(os.path.join(flowers_dir, num + suffix + ".jpg"))
    for size in ICON_SIZES:
        draw_icon(size).save(os.path.join(icons_dir, "app-%d.png" % size), optimize=True)
        draw_icon(size, document=True).save(os.path.join(icons_dir, "flo-document-%d.png" % size),
                                            optimize=True)


if __name__ == "__main__":
    main()
