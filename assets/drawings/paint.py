"""Shared helpers for the pictures drawn with cairo at eight times their size
and shrunk, which gives clean anti-aliased outlines at the tiny final sizes."""
import math

import cairo
import numpy as np
from PIL import Image

SS = 8  # supersampling factor


def canvas(w, h, background=(1, 1, 1)):
    """Surface and context at SS x, with user units equal to final pixels."""
    surf = cairo.ImageSurface(cairo.FORMAT_RGB24, w * SS, h * SS)
    ctx = cairo.Context(surf)
    ctx.scale(SS, SS)
    ctx.set_source_rgb(*background)
    ctx.paint()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surf, ctx


def shrink(surf, w, h):
    """Cairo surface -> final-size RGB uint8 array."""
    surf.flush()
    buf = np.ndarray((surf.get_height(), surf.get_stride() // 4, 4), np.uint8, surf.get_data())
    rgb = buf[:, :surf.get_width(), 2::-1].copy()  # BGRX in memory -> RGB
    big = Image.fromarray(rgb)
    return np.asarray(big.resize((w, h), Image.LANCZOS)).copy()


def rgb(*c):
    return tuple(v / 255 for v in c)


def linear(x0, y0, x1, y1, stops):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for off, col in stops:
        g.add_color_stop_rgb(off, *rgb(*col))
    return g


def radial(cx, cy, r0, fx, fy, r1, stops):
    g = cairo.RadialGradient(fx, fy, r0, cx, cy, r1)
    for off, col in stops:
        g.add_color_stop_rgb(off, *rgb(*col))
    return g


def fill_stroke(ctx, fill, stroke=None, width=0.6):
    ctx.set_source(fill) if isinstance(fill, cairo.Pattern) else ctx.set_source_rgb(*rgb(*fill))
    if stroke is None:
        ctx.fill()
        return
    ctx.fill_preserve()
    ctx.set_source_rgb(*rgb(*stroke))
    ctx.set_line_width(width)
    ctx.stroke()


def rounded_rect(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
