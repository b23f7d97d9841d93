"""Hair, eyebrows and lashes as strands (polylines, millimetres).

Wild grey hair in a photograph is not a fluffy cloud: it is locks, each a
bundle of strands that leave the scalp together and fray apart towards the
tips, with gaps between the locks and a few strays catching the light. So
every lock follows a guide curve of its own, and its strands fan out from it.
Salt-and-pepper grey: most strands white, some still dark, chosen per strand.
"""
import numpy as np

from head import head_sdf, hairline, smoothstep, EYE_X, EYE_Z


def _normalise(v):
    return v / np.maximum(np.linalg.norm(v, axis=-1, keepdims=True), 1e-9)


def _outward(p):
    """Cheap outward direction of the head at p: from a centre inside the skull."""
    return _normalise(p - np.array([0.0, 8.0, 10.0]))


def _keep_outside(p, margin):
    """Pushes points that went into the head back out along the outward direction."""
    d = head_sdf((p[..., 0], p[..., 1], p[..., 2]))
    push = np.clip(margin - d, 0, None)[..., None]
    return p + push * _outward(p)


def scalp_roots(verts, areas, count, rng):
    """Hair roots on the head mesh, denser well above the hairline."""
    X, Y, Z = verts[:, 0], verts[:, 1], verts[:, 2]
    hz = hairline(X, Y)
    weight = smoothstep(hz - 1, hz + 10, Z) * areas
    # thinner on the crown, as at his age
    weight *= 1 - 0.2 * np.exp(-((X / 30) ** 2 + ((Y - 10) / 35) ** 2)) * (Z > 90)
    p = weight / weight.sum()
    idx = rng.choice(len(verts), size=count, p=p)
    return verts[idx] + rng.normal(0, 0.6, (count, 3))


def grow(roots, dirs, lengths, steps, rng, bend, gravity, margin=1.5):
    """Guide curves: each a random walk of directions from its root."""
    n = len(roots)
    pts = np.empty((n, steps + 1, 3))
    pts[:, 0] = roots
    d = _normalise(dirs)
    seg = (lengths / steps)[:, None]
    turn = _normalise(rng.normal(size=(n, 3))) * bend  # a steady curl per lock
    for i in range(steps):
        d = _normalise(d + turn * 0.5 + rng.normal(0, bend, (n, 3)) + np.array([0, 0, -gravity]))
        turn = turn * 0.9 + rng.normal(0, bend * 0.3, (n, 3))
        nxt = pts[:, i] + d * seg
        pts[:, i + 1] = _keep_outside(nxt, margin + 0.6 * i)
    return pts


def locks(verts, areas, rng, n_locks=2400, per_lock=22, strays=900):
    """The scalp hair: returns (strands [n, k, 3], radii [n, k], grey [n])."""
    roots = scalp_roots(verts, areas, n_locks, rng)
    out = _outward(roots)
    Y, Z = roots[:, 1], roots[:, 2]
    # standing up and out, swept back from the forehead, pushed off the face
    up = np.array([0.0, 0.0, 1.0])
    back = np.array([0.0, 1.0, 0.0])
    front = smoothstep(-30, -75, Y)[:, None]
    dirs = out * 0.9 + up * (0.5 + 0.3 * front) + back * (0.3 + 0.6 * front)
    dirs += rng.normal(0, 0.5, dirs.shape)
    # over the ears and at the nape the hair hangs more
    low = smoothstep(30, -10, Z)[:, None]
    dirs = dirs * (1 - 0.5 * low) + np.array([0, 0.3, -1.0]) * 0.5 * low
    top = smoothstep(20, 90, Z)
    lengths = (40 + 45 * top) * rng.uniform(0.65, 1.25, n_locks) * (1 - 0.2 * front[:, 0])
    steps = 14
    guides = grow(roots, dirs, lengths, steps, rng, bend=0.22, gravity=0.06)

    strands, grey = [], []
    t = np.linspace(0, 1, steps + 1)
    for g in guides:
        tangent = _normalise(g[1] - g[0])
        a = _normalise(np.cross(tangent, [0.3, 0.2, 1.0]))
        b = np.cross(tangent, a)
        for _ in range(per_lock):
            r = 2.0 * np.sqrt(rng.uniform())
            ang = rng.uniform(0, 2 * np.pi)
            root_off = (a * np.cos(ang) + b * np.sin(ang)) * r
            fan = _normalise(rng.normal(size=3)) * rng.uniform(0.3, 4.5)
            frizz = np.cumsum(rng.normal(0, 0.3, (steps + 1, 3)), axis=0) * t[:, None] ** 1.5
            s = g + root_off[None] * (1 - 0.5 * t[:, None]) + fan[None] * t[:, None] ** 1.4 + frizz
            # not every strand is as long as its lock
            keep = rng.uniform(0.62, 1.0)
            s = resample(s, keep)
            strands.append(s)
            grey.append(rng.uniform() < 0.3)
    # strays: single long hairs sticking out anywhere
    sroots = scalp_roots(verts, areas, strays, rng)
    sd = _outward(sroots) + rng.normal(0, 0.7, (strays, 3)) + np.array([0, 0.2, 0.5])
    sl = rng.uniform(40, 95, strays)
    sg = grow(sroots, sd, sl, steps, rng, bend=0.22, gravity=0.03)
    strands.extend(list(sg))
    grey.extend(list(rng.uniform(size=strays) < 0.3))
    strands = np.array(strands)
    strands = _keep_outside(strands, 0.8)
    radii = np.broadcast_to(np.linspace(0.045, 0.015, steps + 1), strands.shape[:2]).copy()
    return strands, radii, np.array(grey, float)


def resample(s, keep):
    """The first `keep` of a polyline, as many points as before."""
    n = len(s)
    src = np.linspace(0, 1, n)
    dst = np.linspace(0, keep, n)
    return np.stack([np.interp(dst, src, s[:, k]) for k in range(3)], axis=1)


def surface_point(x, z, y_start=-140.0):
    """March from in front of the face along +y to the skin."""
    x = np.asarray(x, float)
    z = np.asarray(z, float)
    y = np.full_like(x, y_start)
    for _ in range(60):
        d = head_sdf((x, y, z))
        y = y + np.maximum(d, 0.05) * 0.9
    return np.stack([x, y, z], axis=-1)


def brows(rng, per_brow=1100):
    """Bushy old man's brows: short strands lying along the brow, sweeping
    outwards, with long wiry strays."""
    strands, grey = [], []
    steps = 6
    for side in (-1, 1):
        s = rng.uniform(0, 1, per_brow)
        x = (7 + 44 * s) * side
        # the inner ends pulled down into the frown, the outer ends raised
        zc = 17.5 - 5.0 * (1 - s) ** 2 + 3.5 * s * (1 - s) * 4 * 0.5
        z = zc + rng.normal(0, 2.0 + 1.2 * s, per_brow)
        roots = surface_point(x, z)
        d = np.stack([side * (0.9 + 0.3 * rng.normal(size=per_brow)),
                      -0.45 + 0.2 * rng.normal(size=per_brow),
                      0.25 + 0.35 * (1 - s) + 0.35 * rng.normal(size=per_brow)], axis=1)
        length = rng.uniform(5, 12, per_brow)
        wild = rng.uniform(size=per_brow) < 0.08
        length[wild] = rng.uniform(14, 24, wild.sum())
        g = grow(roots, d, length, steps, rng, bend=0.2, gravity=0.0, margin=0.4)
        strands.extend(list(g))
        grey.extend(list(rng.uniform(size=per_brow) < 0.65))
    strands = np.array(strands)
    radii = np.broadcast_to(np.linspace(0.11, 0.045, steps + 1), strands.shape[:2]).copy()
    return strands, radii, np.array(grey, float)


def lid_margin(side, count):
    """Points along the upper lid's edge of one eye, on the skin (the curve
    of head.eye_opening)."""
    x = np.linspace(-13.0, 13.0, count)
    z = 10.8 - 0.019 * (x + 2.0) ** 2 + 0.06 * x + EYE_Z + 0.8 + 0.6
    return surface_point(EYE_X * side + x * side, z)


def lashes(rng, count=60):
    """Short lashes on the upper lid margins, curling up and out."""
    strands = []
    steps = 5
    for side in (-1, 1):
        roots = lid_margin(side, count) + np.array([0, 0.4, 0])
        d = np.tile([0.0, -1.0, 0.6], (count, 1)) + rng.normal(0, 0.15, (count, 3))
        d[:, 0] += side * np.linspace(-0.2, 0.5, count)
        g = grow(roots, d, rng.uniform(5, 8, count), steps, rng, bend=0.08, gravity=-0.3, margin=0.0)
        strands.extend(list(g))
    strands = np.array(strands)
    radii = np.broadcast_to(np.linspace(0.06, 0.02, steps + 1), strands.shape[:2]).copy()
    return strands, radii, np.ones(len(strands))
