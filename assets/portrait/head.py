"""Hrubomil's head as a signed distance field, in millimetres.

x runs to the picture's right, y away from the camera, z up; the eyes sit
at z = 0 and the face looks towards -y. Everything is blended from simple
solids (soft unions keep the joins fleshy), then creased by displacement:
the grimace is in the folds as much as in the shapes, and a face without
wrinkles and unevenness reads as a mannequin.

Pure numpy, so the shape can be checked without Blender.
"""
import numpy as np

EYE_X, EYE_Y, EYE_Z, EYE_R = 32.0, -73.0, 0.0, 12.5
MOUTH_Z = -71.0   # where the clenched teeth meet


# --------------------------------------------------------------- primitives
def ellipsoid(P, c, r):
    x, y, z = P[0] - c[0], P[1] - c[1], P[2] - c[2]
    k0 = np.sqrt((x / r[0]) ** 2 + (y / r[1]) ** 2 + (z / r[2]) ** 2)
    k1 = np.sqrt((x / r[0] ** 2) ** 2 + (y / r[1] ** 2) ** 2 + (z / r[2] ** 2) ** 2)
    return k0 * (k0 - 1.0) / np.maximum(k1, 1e-6)


def sphere(P, c, r):
    return np.sqrt((P[0] - c[0]) ** 2 + (P[1] - c[1]) ** 2 + (P[2] - c[2]) ** 2) - r


def capsule(P, a, b, ra, rb=None):
    """A segment a-b thickened to radius ra at a and rb at b."""
    rb = ra if rb is None else rb
    a = np.asarray(a, float)
    ab = np.asarray(b, float) - a
    px, py, pz = P[0] - a[0], P[1] - a[1], P[2] - a[2]
    h = np.clip((px * ab[0] + py * ab[1] + pz * ab[2]) / ab.dot(ab), 0.0, 1.0)
    dx, dy, dz = px - h * ab[0], py - h * ab[1], pz - h * ab[2]
    return np.sqrt(dx * dx + dy * dy + dz * dz) - (ra + h * (rb - ra))


def smin(a, b, k):
    h = np.clip(0.5 + 0.5 * (b - a) / k, 0.0, 1.0)
    return b * (1 - h) + a * h - k * h * (1 - h)


def smax(a, b, k):
    return -smin(-a, -b, k)


def mirror(P):
    """Both sides from one: x folded onto the picture's right."""
    return (np.abs(P[0]), P[1], P[2])


def groove(dist, width):
    """1 on a crease line, falling off over about its width."""
    return np.exp(-(dist / width) ** 2)


# ------------------------------------------------------------------- noise
class Noise:
    """Smooth 3-D noise as a sum of random plane waves: cheap on a big grid
    and the same on every run."""

    def __init__(self, seed, scale, octaves=3, waves=6):
        rng = np.random.default_rng(seed)
        self.terms = []
        for o in range(octaves):
            for _ in range(waves):
                d = rng.normal(size=3)
                d /= np.linalg.norm(d)
                self.terms.append((d * (2 ** o) * 2 * np.pi / scale, rng.uniform(0, 2 * np.pi),
                                   0.5 ** o))
        self.norm = np.sqrt(sum(a * a for _, _, a in self.terms) / 2)

    def __call__(self, P):
        out = 0.0
        for k, ph, amp in self.terms:
            out = out + amp * np.sin(P[0] * k[0] + P[1] * k[1] + P[2] * k[2] + ph)
        return out / self.norm


# -------------------------------------------------------------------- head
def eye_opening(P, side):
    """The wide-open lids' almond, as a 2-D distance in the x-z plane (negative
    inside), tilted a little, the upper lid pulled up well clear of the iris."""
    cx = EYE_X * side
    x = (P[0] - cx) * side          # towards the temple
    z = P[2] - EYE_Z - 0.8
    up = 10.8 - 0.019 * (x + 2.0) ** 2     # upper lid curve
    low = -7.6 + 0.011 * (x - 1.0) ** 2    # lower lid curve
    up = up + 0.06 * x                      # outer corner slightly raised
    return np.maximum(np.maximum(z - up, low - z), np.abs(x) - 16.0)


def head_sdf(P):
    M = mirror(P)
    X, Y, Z = P
    # skull and face masses
    d = ellipsoid(P, (0, 12, 26), (75, 97, 92))
    d = smin(d, ellipsoid(P, (0, -20, 40), (64, 78, 64)), 14)
    d = smin(d, ellipsoid(P, (0, -62, 50), (54, 32, 30)), 18)          # a full forehead
    d = smin(d, ellipsoid(P, (0, -48, -34), (60, 50, 48)), 16)
    d = smin(d, ellipsoid(M, (50, -56, -8), (19, 26, 15)), 10)          # cheekbones
    d = smin(d, ellipsoid(P, (0, -36, -74), (56, 56, 36)), 14)          # jaw
    d = smin(d, ellipsoid(M, (49, -6, -80), (11, 18, 13)), 12)          # jaw angles
    d = smin(d, ellipsoid(M, (47, -46, -42), (15, 30, 26)), 22)         # cheek fat
    d = smin(d, ellipsoid(P, (0, -84, -100), (27, 17, 15)), 10)         # chin
    d = smin(d, ellipsoid(P, (0, -86, -86), (27, 14, 12)), 8)
    d = smin(d, ellipsoid(P, (0, -34, -104), (38, 48, 14)), 12)         # under the chin
    # neck, its cords pulled taut by the grimace
    d = smin(d, capsule(P, (0, 18, -84), (0, 24, -230), 46), 18)
    d = smin(d, capsule(M, (44, 24, -96), (14, -20, -196), 7, 9), 10)
    # brow ridge, drawn down and together in the middle
    d = smin(d, capsule(M, (4, -91, 14), (46, -86, 19), 8.5, 7.0), 10)
    d = smin(d, ellipsoid(M, (12, -96, 11), (10, 6, 7)), 5)
    # cheeks pushed up by the grimace
    d = smin(d, ellipsoid(M, (31, -80, -30), (17, 11, 16)), 12)
    # upper lip and the muzzle round the teeth
    d = smin(d, ellipsoid(P, (0, -82, -62), (34, 24, 22)), 12)
    # nose: bridge, body, a fleshy tip, wings
    d = smin(d, capsule(P, (0, -93, 4), (0, -116, -30), 6.0, 8.5), 6)
    d = smin(d, ellipsoid(P, (0, -108, -34), (14, 14, 13)), 6)
    d = smin(d, sphere(P, (0, -120, -40), 9.8), 5)
    d = smin(d, ellipsoid(M, (14.5, -105, -44), (8.5, 9, 7)), 4)
    d = smax(d, -ellipsoid(M, (7.5, -113, -50.5), (4.2, 6, 2.4)), 1.5)   # nostrils
    # ears
    d = smin(d, ellipsoid(M, (73, 10, -12), (8, 16, 29)), 4)
    # the helix: a rolled rim round the back and top of the ear, the lobe below
    q = np.sqrt(((Y - 13) / 15.5) ** 2 + ((Z + 9) / 26.0) ** 2) - 1.0
    rim = np.sqrt((q * 19) ** 2 + (M[0] - 76.5) ** 2) - 2.8
    rim = np.maximum(rim, -(Y - 2) - 0.6 * (Z + 9))  # not across the front
    d = smin(d, rim, 1.5)
    d = smin(d, ellipsoid(M, (75, 4, -38), (5, 8, 8)), 3)
    d = smax(d, -ellipsoid(M, (81, 8, -12), (4, 9, 15)), 2)
    # eye sockets, the lids over the eyeballs, the wide openings
    d = smax(d, -ellipsoid(M, (EYE_X, -86, 1), (17, 12, 12)), 5)
    d = smin(d, ellipsoid(M, (47, -62, 4), (14, 22, 18)), 10)          # outer orbit rims
    lids = np.maximum(sphere(M, (EYE_X, EYE_Y, EYE_Z), EYE_R + 2.0), Y - EYE_Y - 3.0)
    d = smin(d, lids, 3)
    d = smin(d, ellipsoid(M, (EYE_X + 1, -84, -14), (15, 6, 5.5)), 5)     # bags
    for side in (-1, 1):
        opening = eye_opening(P, side)
        front = Y - EYE_Y
        d = smax(d, -np.maximum(opening, front), 1.2)

    # the mouth: lips drawn back off clenched teeth, the corners pulled wide
    mx = np.abs(X)
    upper = MOUTH_Z + 9.0 - 0.0035 * mx ** 2 + 0.6 * np.exp(-(X / 6) ** 2)
    lower = MOUTH_Z - 6.6 + 0.0030 * mx ** 2
    slot = np.maximum(np.maximum(Z - upper, lower - Z), mx - 27.0)
    d = smax(d, -np.maximum(slot, Y + 70.0), 2.0)
    # keep a cavity behind the teeth for them to stand in
    d = smax(d, -ellipsoid(P, (0, -72, MOUTH_Z), (30, 20, 9)), 2)
    return d + creases(P)


def creases(P):
    """Displacement: positive pushes the skin in."""
    X, Y, Z = P
    ax = np.abs(X)
    front = np.clip((-Y - 55) / 25, 0, 1)
    out = 0.0
    # forehead: four wavy lines, raised brows
    fh = front * np.clip((45 - ax) / 15, 0, 1) * np.clip((Z - 28) / 6, 0, 1) * np.clip((78 - Z) / 8, 0, 1)
    for i, z0 in enumerate((36.0, 44.5, 53.0, 62.0)):
        zz = z0 + 2.2 * np.sin(X / 17 + i) - 0.0022 * X ** 2
        out = out + 0.95 * fh * groove(Z - zz, 1.3) * (0.7 + 0.3 * np.sin(X / 9 + 2 * i))
    # the frown's two upright furrows between the brows
    fr = front * np.clip((Z - 8) / 6, 0, 1) * np.clip((36 - Z) / 6, 0, 1)
    out = out + 1.1 * fr * groove(ax - 5.5 - 0.06 * (Z - 10), 1.0)
    out = out + 0.5 * fr * groove(ax - 11 - 0.15 * (Z - 10), 0.8)
    # crow's feet fanning from the outer corners
    cx, cz = ax - 49.0, Z - 1.0
    r = np.sqrt(cx ** 2 + cz ** 2)
    ang = np.arctan2(cz, np.maximum(cx, 0.01))
    cf = np.clip((r - 3) / 3, 0, 1) * np.clip((17 - r) / 5, 0, 1) * (cx > 0) * front
    out = out + 0.45 * cf * groove(np.sin(ang * 5.5), 0.35)
    # lines under the lower lids
    ul = np.clip((-Y - 70) / 10, 0, 1) * np.clip((44 - np.abs(ax - 33)) / 25, 0, 1)
    for z0, w in ((-11.0, 0.9), (-18.5, 1.1)):
        zz = z0 + 0.010 * (ax - 33) ** 2
        out = out + 0.6 * ul * groove(Z - zz, w) * np.clip((18 - np.abs(ax - 33)) / 6, 0, 1)
    # the nasolabial folds: deep, from the nose wings past the mouth corners
    a = np.array([17.0, -103.0, -41.0])
    b = np.array([33.0, -92.0, -80.0])
    ab = b - a
    px, py, pz = ax - a[0], Y - a[1], Z - a[2]
    h = np.clip((px * ab[0] + py * ab[1] + pz * ab[2]) / ab.dot(ab), 0, 1)
    dist = np.sqrt((px - h * ab[0]) ** 2 + (pz - h * ab[2]) ** 2)
    out = out + 1.7 * groove(dist, 2.2) * front * (0.5 + 0.5 * np.sin(np.pi * np.clip(h * 1.1, 0, 1)))
    # a second, fainter fold outside it
    out = out + 0.7 * groove(np.sqrt((ax - 40 - 0.25 * (Z + 45)) ** 2), 1.6) * front \
        * np.clip((Z + 90) / 10, 0, 1) * np.clip((-40 - Z) / 10, 0, 1)
    # skin bunched beside the mouth corners by the pull of the grimace
    mc = np.clip((-Y - 75) / 10, 0, 1) * groove(Z - MOUTH_Z, 11)
    for x0, depth in ((35.5, 0.9), (39.5, 0.5)):
        out = out + depth * mc * groove(ax - x0 - 0.12 * (Z - MOUTH_Z), 0.9)
    # across the root of the nose, squeezed by the frown
    out = out + 0.45 * np.clip((-Y - 85) / 6, 0, 1) * groove(ax, 9) \
        * (groove(Z - 6.5, 0.7) + groove(Z - 3.0, 0.6))
    # the chin's dimpled pad, tensed
    out = out + 0.35 * np.clip((-Y - 80) / 8, 0, 1) * groove(Z + 100, 9) * groove(X, 14) \
        * (np.sin(X * 1.1) * np.sin(Z * 1.3) * 0.5 + 0.5)
    # neck folds
    out = out + 0.6 * np.clip((-Y - 20) / 20, 0, 1) * np.clip((-118 - Z) / 6, 0, 1) \
        * groove(np.sin((Z + 128) / 7.0), 0.25)
    return out


# ---------------------------------------------------------------- grid work
def evaluate(sdf, lo, hi, step):
    xs = np.arange(lo[0], hi[0] + step, step, dtype=np.float32)
    ys = np.arange(lo[1], hi[1] + step, step, dtype=np.float32)
    zs = np.arange(lo[2], hi[2] + step, step, dtype=np.float32)
    field = np.empty((len(xs), len(ys), len(zs)), np.float32)
    X, Y = np.meshgrid(xs, ys, indexing="ij")
    chunk = 24
    for k0 in range(0, len(zs), chunk):
        z = zs[k0:k0 + chunk]
        P = (X[..., None], Y[..., None], z[None, None, :])
        field[:, :, k0:k0 + chunk] = sdf(P)
    return field, np.array(lo, np.float32)


def mesh(sdf, lo, hi, step):
    """Marching cubes; faces wound so that normals point out of the solid."""
    from skimage import measure
    field, origin = evaluate(sdf, lo, hi, step)
    verts, faces, normals, _ = measure.marching_cubes(field, 0.0, spacing=(step, step, step),
                                                      gradient_direction="ascent")
    verts = verts + origin
    # skimage's normals follow the gradient: with "ascent" they point to
    # larger distances, that is outwards; make the winding agree with them
    tri = verts[faces]
    n = np.cross(tri[:, 1] - tri[:, 0], tri[:, 2] - tri[:, 0])
    if (n * normals[faces].mean(axis=1)).sum() < 0:
        faces = faces[:, ::-1]
    return verts, faces, normals


# ------------------------------------------------------------------- teeth
# (half-width at the crown, height) of each visible tooth from the middle out;
# the arch runs back from the incisors behind the lips
UPPER = [(4.3, 10.0), (3.4, 8.8), (3.9, 9.6), (3.6, 8.0), (3.6, 7.6), (4.6, 7.0)]
LOWER = [(2.7, 8.4), (3.0, 8.6), (3.5, 9.0), (3.6, 8.0), (3.7, 7.6), (4.8, 7.2)]
ARCH_FRONT, ARCH_BEND = -93.0, 0.030


def arch(s):
    """Point on the dental arch at arc position s (mm from the middle)."""
    x = s * (1 - 0.0025 * np.abs(s))
    return x, ARCH_FRONT + ARCH_BEND * x * x


def teeth_sdf(P):
    rng = np.random.default_rng(3)
    X, Y, Z = P
    d = np.full(np.broadcast(X, Y, Z).shape, 1e3, np.float32)
    for row, sign, z_edge, back in ((UPPER, 1, MOUTH_Z + 0.6, 0.0), (LOWER, -1, MOUTH_Z + 1.2, 2.2)):
        for side in (-1, 1):
            s = 0.0
            for i, (hw, ht) in enumerate(row):
                s_mid = s + hw
                s += 2 * hw + 0.25
                x, y = arch(s_mid * side)
                y += back + rng.normal(0, 0.35)
                # the tooth's own frame: across the arch, along it, up
                ang = np.arctan(2 * ARCH_BEND * x)
                c, sn = np.cos(ang), np.sin(ang)
                lx = (X - x) * c + (Y - y) * sn
                ly = -(X - x) * sn + (Y - y) * c
                zc = z_edge + sign * (ht / 2) + rng.normal(0, 0.3)
                lz = Z - zc
                depth = 2.6 + 0.5 * i
                # a rounded box, narrowing towards the gum, a little convex in front
                taper = 1 - 0.18 * np.clip(sign * lz / (ht / 2), 0, 1)
                qx = np.abs(lx) - hw * taper + 0.9
                qy = np.abs(ly + 0.04 * lx * lx) - depth + 0.9
                qz = np.abs(lz) - ht / 2 + 0.9
                box = np.sqrt(np.maximum(qx, 0) ** 2 + np.maximum(qy, 0) ** 2 + np.maximum(qz, 0) ** 2) \
                    + np.minimum(np.maximum(qx, np.maximum(qy, qz)), 0) - 0.9
                d = np.minimum(d, box)
    # gums above and below, where the lips are drawn off them
    gx = X * (1 - 0.0025 * np.abs(X))
    gy = ARCH_FRONT + ARCH_BEND * gx * gx + 1.5
    for zc, r in ((MOUTH_Z + 12.0, 4.2), (MOUTH_Z - 11.5, 4.0)):
        gum = np.sqrt((Y - gy) ** 2 * 0.8 + (Z - zc) ** 2) - r
        gum = np.maximum(gum, np.abs(X) - 30)
        d = smin(d, gum, 1.0)
    return d


# ----------------------------------------------------------------- sweater
def sweater_sdf(P):
    X, Y, Z = P
    body = ellipsoid(P, (0, 26, -305), (235, 125, 125))
    body = smin(body, ellipsoid(P, (0, 20, -232), (165, 100, 70)), 40)
    # a ribbed crew collar rolled round the neck, lower in front, on a yoke
    # that closes the sweater up to it (the neck stands inside)
    r = np.sqrt(X ** 2 + ((Y - 17) * 1.08) ** 2)
    zc = -132 - 0.0012 * X ** 2 - 14 * np.clip(-(Y - 17) / 60, 0, 1)
    yoke = np.maximum(r - 58, Z - zc)
    body = smin(body, yoke, 30)
    collar = np.sqrt((r - 56) ** 2 + (Z - zc) ** 2) - 9
    return smin(body, collar, 6)


# -------------------------------------------------------------------- skin
def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0, 1)
    return t * t * (3 - 2 * t)


def hairline(X, Y):
    """Height above which the scalp grows hair: receding at the temples,
    over the ears, low at the nape."""
    ys = np.array([-200, -88, -62, -40, -12, 20, 50, 100, 200], float)
    zs = np.array([66, 66, 52, 32, 22, 12, -28, -48, -48], float)
    z = np.interp(Y, ys, zs)
    temple = 9 * smoothstep(12, 34, np.abs(X)) * smoothstep(-40, -70, Y)
    return z + temple


def skin_attributes(V):
    """Per-vertex colour (linear RGB) and masks for the head mesh."""
    X, Y, Z = V[:, 0], V[:, 1], V[:, 2]
    P = (X, Y, Z)
    ax = np.abs(X)
    blotch = Noise(21, 26.0, octaves=3, waves=12)(P)
    mottle = Noise(22, 7.0, octaves=3, waves=12)(P)
    speck = Noise(23, 3.0, octaves=2, waves=12)(P)

    base = np.array([0.46, 0.215, 0.13])
    col = np.tile(base, (len(V), 1))

    def tint(mask, rgb, amount=1.0):
        m = np.clip(mask * amount, 0, 1)[:, None]
        col[:] = col * (1 - m) + np.asarray(rgb)[None, :] * m

    red = np.array([0.46, 0.13, 0.09])
    # ruddy nose, cheeks, ears; blotches everywhere
    nose = np.exp(-((X / 14) ** 2 + ((Z + 38) / 14) ** 2)) * smoothstep(-95, -115, Y)
    cheeks = np.exp(-(((ax - 42) / 16) ** 2 + ((Z + 28) / 16) ** 2)) * smoothstep(-50, -80, Y)
    ears = smoothstep(62, 74, ax) * smoothstep(40, 20, Y) * smoothstep(-50, -35, Z)
    tint(nose, red, 0.75)
    tint(cheeks, red, 0.5 + 0.25 * blotch)
    tint(ears, red, 0.55)
    tint(smoothstep(0.0, 1.2, blotch), red, 0.5)
    tint(smoothstep(0.3, 1.4, -blotch) * smoothstep(-20, 10, Z), np.array([0.50, 0.30, 0.20]), 0.4)
    # sallow temples and forehead, a shade of yellow-grey
    tint(smoothstep(20, 60, Z) * smoothstep(0.0, 1.0, mottle + 0.3), np.array([0.47, 0.33, 0.21]), 0.4)
    # lids pink, dark hollows under the eyes
    ex = ax - EYE_X
    lids = np.exp(-((ex / 17) ** 2 + ((Z - 2) / 11) ** 2)) * smoothstep(-80, -92, Y)
    tint(lids, np.array([0.42, 0.19, 0.16]), 0.45)
    under = np.exp(-((ex / 15) ** 2 + ((Z + 13) / 5) ** 2)) * smoothstep(-76, -88, Y)
    tint(under, np.array([0.24, 0.13, 0.12]), 0.5)
    # age spots
    spots = smoothstep(1.6, 2.3, Noise(24, 6.0, octaves=1, waves=16)(P)) * smoothstep(10, 40, Z + 10 * (ax > 40))
    tint(spots, np.array([0.30, 0.17, 0.09]), 0.7)
    # brightness mottling at two scales
    col *= (1 + 0.10 * mottle + 0.06 * speck)[:, None]

    # the lash lines: the lids' edges read dark in a photograph
    for side in (-1, 1):
        edge = eye_opening((X, Y, Z), side)
        margin = smoothstep(2.2, 0.3, edge) * smoothstep(-0.5, 0.3, edge) * smoothstep(-70, -80, Y)
        tint(margin, np.array([0.10, 0.06, 0.05]), 0.75)
    # the lips: a narrow, dull band round the opening
    mx = ax
    upper = MOUTH_Z + 9.0 - 0.0035 * mx ** 2 + 0.6 * np.exp(-(X / 6) ** 2)
    lower = MOUTH_Z - 6.6 + 0.0030 * mx ** 2
    front = smoothstep(-88, -98, Y)
    lip_u = smoothstep(upper + 6.5, upper + 3.0, Z) * smoothstep(upper - 1, upper + 0.5, Z)
    lip_l = smoothstep(lower - 7.0, lower - 3.5, Z) * smoothstep(lower + 1, lower - 0.5, Z)
    lip = np.clip(lip_u + lip_l, 0, 1) * smoothstep(30, 24, mx) * front
    tint(lip, np.array([0.33, 0.10, 0.09]), 0.85)
    # inside the mouth, behind the lips
    inner = smoothstep(-94, -86, Y) * smoothstep(32, 26, mx) * \
        smoothstep(upper + 3, upper, Z) * smoothstep(lower - 3, lower, Z)
    tint(inner, np.array([0.10, 0.02, 0.02]), 1.0)
    # nostrils dark inside
    nos = np.exp(-(((ax - 7.5) / 4) ** 2 + ((Z + 50) / 2.5) ** 2 + ((Y + 112) / 5) ** 2))
    tint(nos, np.array([0.05, 0.02, 0.02]), 1.0)

    hz = hairline(X, Y)
    scalp = smoothstep(hz - 2, hz + 8, Z)
    tint(scalp, np.array([0.52, 0.34, 0.28]), 0.5)
    # stubble: jaw, chin, upper lip, cheeks below the cheekbones, neck
    beard = smoothstep(-18, -34, Z) * smoothstep(-40, -70, Y + 0.3 * ax) * smoothstep(60, 45, ax) \
        + smoothstep(-40, -60, Z) * smoothstep(62, 50, ax)
    beard = np.clip(beard, 0, 1) * (1 - np.clip(lip * 2 + inner * 2 + nose * 2, 0, 1))
    beard *= smoothstep(-170, -140, Z)
    # the oily middle of the face shines more
    shine = np.exp(-((X / 22) ** 2)) * smoothstep(-60, -95, Y) * smoothstep(-50, -30, Z)
    return {"skin": np.clip(col, 0, 1), "stubble": beard, "lip": lip, "inner": inner,
            "scalp": scalp, "shine": shine}
