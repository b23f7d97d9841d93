"""Renders Hrubomil's portrait, a close-up photograph, with Blender's Cycles.

    blender -b --factory-startup --python assets/portrait/portrait.py -- [options]

    --out DIR        write DIR/Hrubomil.bmp (102 x 107, the game's 24-bit BMP)
    --preview FILE   write the raw render as a PNG instead
    --scale F        render size as a multiple of 4x the picture (default 1)
    --samples N      Cycles samples (default 128)
    --view NAME      front (the portrait), side or three-quarter, for checking shape
    --no-hair        leave the hair out (much faster, to check the face)
    --clay           grey clay everywhere and no hair, to judge the shapes
    --finish-only    no render: bring the last render down to the picture again

The meshes are cached in assets/work/portrait, keyed by the sources they
come from. Everything is built here from numbers: no model, photograph or
texture is read.
"""
import argparse
import hashlib
import math
import os
import sys

import bpy
import numpy as np
from mathutils import Vector

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "assets", "drawings"))

import hair  # noqa: E402
import head  # noqa: E402

W, H = 102, 107
MM = 0.001
PIVOT = (0.0, 10.0, -60.0)      # the head turns about the top of the neck
TURN = (3.0, 3.0, -11.0)        # degrees: chin down, tilted, turned to his left


def parse():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    p = argparse.ArgumentParser()
    p.add_argument("--out")
    p.add_argument("--preview")
    p.add_argument("--scale", type=float, default=1.0)
    p.add_argument("--samples", type=int, default=128)
    p.add_argument("--view", default="front")
    p.add_argument("--no-hair", action="store_true")
    p.add_argument("--clay", action="store_true")
    p.add_argument("--finish-only", action="store_true")
    a = p.parse_args(argv)
    if not a.out and not a.preview:
        p.error("give --out or --preview")
    return a


# ------------------------------------------------------------------ meshes
def cached(name, build, *key):
    work = os.path.join(ROOT, "assets", "work", "portrait")
    os.makedirs(work, exist_ok=True)
    h = hashlib.sha1()
    for f in ("head.py", "hair.py"):
        with open(os.path.join(HERE, f), "rb") as fh:
            h.update(fh.read())
    h.update(repr(key).encode())
    path = os.path.join(work, "%s-%s.npz" % (name, h.hexdigest()[:12]))
    if os.path.exists(path):
        with np.load(path) as z:
            return {k: z[k] for k in z.files}
    data = build()
    np.savez(path, **data)
    return data


def mesh_data(sdf, lo, hi, step):
    v, f, _ = head.mesh(sdf, lo, hi, step)
    return {"v": v, "f": f}


def vertex_areas(v, f):
    tri = v[f]
    a = np.linalg.norm(np.cross(tri[:, 1] - tri[:, 0], tri[:, 2] - tri[:, 0]), axis=1) / 2
    out = np.zeros(len(v))
    np.add.at(out, f.ravel(), np.repeat(a, 3) / 3)
    return out


def new_mesh(name, v, f=None, edges=None, smooth=True):
    me = bpy.data.meshes.new(name)
    me.vertices.add(len(v))
    me.vertices.foreach_set("co", (np.asarray(v) * MM).astype(np.float32).ravel())
    if f is not None:
        n = len(f)
        me.loops.add(3 * n)
        me.loops.foreach_set("vertex_index", np.asarray(f, np.int32).ravel())
        me.polygons.add(n)
        me.polygons.foreach_set("loop_start", np.arange(0, 3 * n, 3, dtype=np.int32))
        me.polygons.foreach_set("loop_total", np.full(n, 3, np.int32))
        me.polygons.foreach_set("use_smooth", np.full(n, smooth))
    if edges is not None:
        me.edges.add(len(edges))
        me.edges.foreach_set("vertices", np.asarray(edges, np.int32).ravel())
    me.update()
    me.validate()
    ob = bpy.data.objects.new(name, me)
    bpy.context.scene.collection.objects.link(ob)
    return ob


def point_attr(ob, name, values):
    values = np.asarray(values, np.float32)
    if values.ndim == 2:
        a = ob.data.attributes.new(name, "FLOAT_COLOR", "POINT")
        rgba = np.concatenate([values, np.ones((len(values), 1), np.float32)], axis=1)
        a.data.foreach_set("color", rgba.ravel())
    else:
        a = ob.data.attributes.new(name, "FLOAT", "POINT")
        a.data.foreach_set("value", values)


# --------------------------------------------------------------- materials
class Nodes:
    """A little help for building node trees without a page of boilerplate."""

    def __init__(self, tree):
        self.t = tree
        self.x = 0

    def __call__(self, kind, **inputs):
        n = self.t.nodes.new(kind)
        n.location = (self.x, 0)
        self.x += 200
        for k, v in inputs.items():
            self.set(n, k, v)
        return n

    def set(self, node, key, value):
        if isinstance(key, str) and hasattr(node, key) and not key[0].isupper():
            setattr(node, key, value)
            return
        sock = node.inputs[key]
        if isinstance(value, bpy.types.NodeSocket):
            self.t.links.new(value, sock)
        else:
            sock.default_value = value

    def attr(self, name, out="Fac"):
        return self("ShaderNodeAttribute", attribute_name=name).outputs[out]

    def math(self, op, a, b=0.0, clamp=False):
        n = self("ShaderNodeMath", operation=op, use_clamp=clamp)
        for i, v in enumerate((a, b)):
            if isinstance(v, bpy.types.NodeSocket):
                self.t.links.new(v, n.inputs[i])
            else:
                n.inputs[i].default_value = v
        return n.outputs[0]

    def mix(self, fac, a, b, blend="MIX"):
        n = self("ShaderNodeMixRGB", blend_type=blend)
        for i, v in enumerate((fac, a, b)):
            if isinstance(v, bpy.types.NodeSocket):
                self.t.links.new(v, n.inputs[i])
            else:
                n.inputs[i].default_value = v if i == 0 else tuple(v) + ((1.0,) if len(v) == 3 else ())
        return n.outputs[0]


def material(name):
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    t = m.node_tree
    t.nodes.clear()
    out = t.nodes.new("ShaderNodeOutputMaterial")
    return m, Nodes(t), out


def skin_material():
    m, N, out = material("skin")
    coords = N("ShaderNodeTexCoord").outputs["Object"]
    base = N.attr("skin", "Color")
    # stubble: fine grey and dark dots where he has not shaved for days
    dots = N("ShaderNodeTexVoronoi", Vector=coords, Scale=1700.0, Randomness=1.0)
    dot = N.math("LESS_THAN", dots.outputs["Distance"], 0.36)
    stub = N.math("MULTIPLY", dot, N.attr("stubble"))
    shadow = N.mix(N.math("MULTIPLY", N.attr("stubble"), 0.5), base, (0.19, 0.16, 0.15))
    hairs = N.mix(dots.outputs["Color"], (0.08, 0.07, 0.065), (0.55, 0.53, 0.50))
    col = N.mix(stub, shadow, hairs)
    # pores and fine unevenness only in the bump: the colour already varies
    pores = N("ShaderNodeTexVoronoi", Vector=coords, Scale=2600.0, feature="F1")
    fine = N("ShaderNodeTexNoise", Vector=coords, Scale=420.0, Detail=6.0, Roughness=0.6)
    height = N.math("ADD", N.math("MULTIPLY", pores.outputs["Distance"], 0.6),
                    fine.outputs["Fac"])
    bump = N("ShaderNodeBump", Strength=0.14, Distance=0.0004, Height=height)
    rough = N.math("SUBTRACT", 0.5, N.math("MULTIPLY", N.attr("shine"), 0.18))
    rough = N.math("ADD", rough, N.math("MULTIPLY", fine.outputs["Fac"], 0.12))
    bsdf = N("ShaderNodeBsdfPrincipled", **{
        "Base Color": col, "Subsurface Color": col, "Subsurface": 0.22,
        "Subsurface Radius": (0.0030, 0.0011, 0.0006), "Specular": 0.42, "Roughness": rough,
        "Normal": bump.outputs["Normal"]})
    bsdf.subsurface_method = "RANDOM_WALK"
    N.t.links.new(bsdf.outputs[0], out.inputs["Surface"])
    return m


def eye_material():
    m, N, out = material("eye")
    o = N("ShaderNodeTexCoord").outputs["Object"]
    sep = N("ShaderNodeSeparateXYZ", Vector=o)
    x, y, z = sep.outputs
    r = N.math("DIVIDE", N.math("SQRT", N.math("ADD", N.math("MULTIPLY", x, x),
                                                N.math("MULTIPLY", z, z))), head.EYE_R * MM)
    front = N.math("LESS_THAN", y, 0.0)
    # iris: grey-blue flecked with amber round a small pupil, a dark ring
    squash = N("ShaderNodeVectorMath", operation="MULTIPLY", Vector=o)
    squash.inputs[1].default_value = (1.0, 0.2, 1.0)   # streaks run out from the pupil
    streaks = N("ShaderNodeTexNoise", Vector=squash.outputs[0], Scale=900.0, Detail=4.0)
    iris = N.mix(streaks.outputs["Fac"], (0.10, 0.16, 0.20), (0.30, 0.36, 0.38))
    iris = N.mix(N.math("MULTIPLY", N.math("LESS_THAN", r, 0.27), 0.5), iris, (0.35, 0.22, 0.08))
    ring = N("ShaderNodeMapRange", Value=r, **{"From Min": 0.40, "From Max": 0.47})
    iris = N.mix(ring.outputs[0], iris, (0.03, 0.04, 0.05))
    pupil = N.math("LESS_THAN", r, 0.15)
    iris = N.mix(pupil, iris, (0.004, 0.004, 0.004))
    # sclera: not white, yellowish-pink, with a few veins towards the corners
    veins = N("ShaderNodeTexNoise", Vector=o, Scale=260.0, Detail=8.0, Distortion=1.5)
    vein = N("ShaderNodeMapRange", Value=veins.outputs["Fac"], **{"From Min": 0.47, "From Max": 0.5})
    v = N.math("MULTIPLY", N.math("SUBTRACT", 1.0, N.math("ABSOLUTE", N.math("SUBTRACT", vein.outputs[0], 0.5))), 1.0)
    v = N.math("MULTIPLY", N.math("POWER", v, 6.0), N.math("GREATER_THAN", r, 0.6))
    sclera = N.mix(N.math("MULTIPLY", v, 0.6), (0.46, 0.40, 0.35), (0.40, 0.07, 0.05))
    sclera = N.mix(N("ShaderNodeMapRange", Value=r, **{"From Min": 0.55, "From Max": 1.0}).outputs[0],
                   sclera, (0.55, 0.38, 0.34))
    is_iris = N.math("MULTIPLY", N.math("LESS_THAN", r, 0.47), front)
    col = N.mix(is_iris, sclera, iris)
    bsdf = N("ShaderNodeBsdfPrincipled", **{"Base Color": col, "Roughness": 0.25, "Specular": 0.5,
                                             "Clearcoat": 1.0, "Clearcoat Roughness": 0.015})
    N.t.links.new(bsdf.outputs[0], out.inputs["Surface"])
    return m


def teeth_material():
    m, N, out = material("teeth")
    gum = N.attr("gum")
    tooth = N.mix(N.attr("stain"), (0.60, 0.53, 0.40), (0.40, 0.32, 0.20))
    col = N.mix(gum, tooth, (0.40, 0.11, 0.10))
    bsdf = N("ShaderNodeBsdfPrincipled", **{"Base Color": col, "Roughness": 0.22, "Specular": 0.5})
    N.t.links.new(bsdf.outputs[0], out.inputs["Surface"])
    return m


def sweater_material():
    m, N, out = material("sweater")
    o = N("ShaderNodeTexCoord").outputs["Object"]
    knit = N("ShaderNodeTexWave", Vector=o, wave_type="BANDS", bands_direction="X",
             Scale=260.0, Distortion=1.0, Detail=2.0)
    fuzz = N("ShaderNodeTexNoise", Vector=o, Scale=900.0, Detail=6.0)
    folds = N("ShaderNodeTexNoise", Vector=o, Scale=18.0, Detail=2.0)
    h = N.math("ADD", knit.outputs["Fac"], N.math("MULTIPLY", fuzz.outputs["Fac"], 0.6))
    h = N.math("ADD", h, N.math("MULTIPLY", folds.outputs["Fac"], 6.0))
    bump = N("ShaderNodeBump", Strength=0.5, Distance=0.001, Height=h)
    col = N.mix(fuzz.outputs["Fac"], (0.008, 0.009, 0.012), (0.020, 0.020, 0.026))
    bsdf = N("ShaderNodeBsdfPrincipled", **{"Base Color": col, "Roughness": 0.95, "Specular": 0.15,
                                             "Sheen": 0.25, "Sheen Tint": 0.0,
                                             "Normal": bump.outputs["Normal"]})
    N.t.links.new(bsdf.outputs[0], out.inputs["Surface"])
    return m


def hair_material(name, roughness=0.32):
    m, N, out = material(name)
    g = N.attr("grey")
    rnd = N("ShaderNodeHairInfo").outputs["Random"]
    white = N.math("MULTIPLY", rnd, 0.04)
    dark = N.math("ADD", 0.75, N.math("MULTIPLY", rnd, 0.25))
    mel = N("ShaderNodeMix", data_type="FLOAT")
    N.set(mel, 0, g)
    N.t.links.new(white, mel.inputs[2])
    N.t.links.new(dark, mel.inputs[3])
    bsdf = N("ShaderNodeBsdfHairPrincipled", parametrization="MELANIN",
             **{"Melanin": mel.outputs[0], "Melanin Redness": 0.12, "Roughness": roughness,
                "Radial Roughness": 0.35, "Coat": 0.0, "Random Roughness": 0.25})
    N.t.links.new(bsdf.outputs[0], out.inputs["Surface"])
    return m


def background_material():
    m, N, out = material("backdrop")
    o = N("ShaderNodeTexCoord").outputs["Generated"]
    grad = N("ShaderNodeTexGradient", gradient_type="SPHERICAL",
             Vector=N("ShaderNodeMapping", Vector=o, Location=(-0.5, -0.55, 0.0),
                      Scale=(1.6, 1.6, 1.0)).outputs[0])
    col = N.mix(grad.outputs["Fac"], (0.004, 0.0035, 0.003), (0.022, 0.016, 0.012))
    bsdf = N("ShaderNodeBsdfDiffuse", Color=col)
    N.t.links.new(bsdf.outputs[0], out.inputs["Surface"])
    return m


# ---------------------------------------------------------------- hair geo
def strands_object(name, strands, radii, grey, mat):
    """Strands as hair curves. Cycles renders curves as hair only on a curves
    object, so the polylines go in as a hidden mesh and a curves object turns
    them into its own geometry with geometry nodes."""
    n, k, _ = strands.shape
    v = strands.reshape(-1, 3)
    idx = np.arange(n * k).reshape(n, k)
    edges = np.stack([idx[:, :-1].ravel(), idx[:, 1:].ravel()], axis=1)
    src = new_mesh(name + " polylines", v, edges=edges)
    src.hide_render = True
    point_attr(src, "rad", (radii * MM).reshape(-1))
    point_attr(src, "grey", np.repeat(grey, k))
    ng = bpy.data.node_groups.get("strands")
    if ng is None:
        ng = bpy.data.node_groups.new("strands", "GeometryNodeTree")
        ng.inputs.new("NodeSocketGeometry", "Geometry")
        ng.inputs.new("NodeSocketObject", "Source")
        ng.inputs.new("NodeSocketMaterial", "Material")
        ng.outputs.new("NodeSocketGeometry", "Geometry")
        gi = ng.nodes.new("NodeGroupInput")
        go = ng.nodes.new("NodeGroupOutput")
        info = ng.nodes.new("GeometryNodeObjectInfo")
        info.transform_space = "ORIGINAL"
        tocurve = ng.nodes.new("GeometryNodeMeshToCurve")
        radius = ng.nodes.new("GeometryNodeSetCurveRadius")
        named = ng.nodes.new("GeometryNodeInputNamedAttribute")
        named.data_type = "FLOAT"
        named.inputs["Name"].default_value = "rad"
        setmat = ng.nodes.new("GeometryNodeSetMaterial")
        ng.links.new(gi.outputs["Source"], info.inputs["Object"])
        ng.links.new(info.outputs["Geometry"], tocurve.inputs["Mesh"])
        ng.links.new(tocurve.outputs["Curve"], radius.inputs["Curve"])
        # the node has one "Attribute" output per data type; use the float one
        rad = next(o for o in named.outputs if o.enabled and o.type == "VALUE")
        ng.links.new(rad, radius.inputs["Radius"])
        ng.links.new(radius.outputs["Curve"], setmat.inputs["Geometry"])
        ng.links.new(gi.outputs["Material"], setmat.inputs["Material"])
        ng.links.new(setmat.outputs["Geometry"], go.inputs["Geometry"])
    curves = bpy.data.hair_curves.new(name)
    curves.materials.append(mat)
    ob = bpy.data.objects.new(name, curves)
    bpy.context.scene.collection.objects.link(ob)
    mod = ob.modifiers.new("strands", "NODES")
    mod.node_group = ng
    mod[ng.inputs["Source"].identifier] = src
    mod[ng.inputs["Material"].identifier] = mat
    return ob


# ------------------------------------------------------------------- scene
def build(args):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    sc = bpy.context.scene
    root = bpy.data.objects.new("head root", None)
    sc.collection.objects.link(root)
    root.location = tuple(c * MM for c in PIVOT)
    root.rotation_euler = tuple(math.radians(a) for a in TURN)

    hd = cached("head", lambda: mesh_data(head.head_sdf, (-94, -140, -205), (94, 118, 130), 1.0))
    v, f = hd["v"], hd["f"]
    ob = new_mesh("head", v, f)
    for k, val in head.skin_attributes(v).items():
        point_attr(ob, k, val)
    ob.data.materials.append(skin_material())
    ob.parent = root
    ob.location = tuple(-c * MM for c in PIVOT)

    eye_mat = eye_material()
    eyes = []
    for side in (-1, 1):
        bpy.ops.mesh.primitive_uv_sphere_add(segments=64, ring_count=32, radius=head.EYE_R * MM)
        e = bpy.context.active_object
        bpy.ops.object.shade_smooth()
        e.data.materials.append(eye_mat)
        e.parent = root
        e.location = ((side * head.EYE_X - PIVOT[0]) * MM, (head.EYE_Y - PIVOT[1]) * MM,
                      (head.EYE_Z - PIVOT[2]) * MM)
        eyes.append(e)

    td = cached("teeth", lambda: mesh_data(head.teeth_sdf, (-34, -100, -88), (34, -60, -54), 0.3))
    t = new_mesh("teeth", td["v"], td["f"])
    tv = td["v"]
    gum = head.smoothstep(8.0, 9.5, np.abs(tv[:, 2] - head.MOUTH_Z))
    point_attr(t, "gum", gum)
    # each tooth its own shade of yellow, darker towards the gum and the back
    tooth_id = np.floor((np.abs(tv[:, 0]) + 1.0) / 7.0) * np.sign(tv[:, 0]) + 10 * (tv[:, 2] < head.MOUTH_Z)
    shade = np.random.default_rng(5).uniform(0, 0.45, 64)[(tooth_id + 32).astype(int) % 64]
    point_attr(t, "stain", np.clip(shade + head.smoothstep(-90, -78, tv[:, 1]) * 0.6
                                   + 0.4 * head.smoothstep(5.0, 8.5, np.abs(tv[:, 2] - head.MOUTH_Z)), 0, 1))
    t.data.materials.append(teeth_material())
    t.parent = root
    t.location = tuple(-c * MM for c in PIVOT)

    sw = cached("sweater", lambda: mesh_data(head.sweater_sdf, (-270, -150, -430), (270, 200, -140), 3.0))
    s = new_mesh("sweater", sw["v"], sw["f"])
    s.data.materials.append(sweater_material())
    s.rotation_euler = (0, 0, math.radians(-4))

    if not (args.no_hair or args.clay):
        def make_hair():
            rng = np.random.default_rng(7)
            va = vertex_areas(v, f)
            out = {}
            for name, (st, rd, gr) in (("scalp", hair.locks(v, va, rng)), ("brows", hair.brows(rng)),
                                       ("lashes", hair.lashes(rng))):
                out[name + "_s"], out[name + "_r"], out[name + "_g"] = st, rd, gr
            return out
        hs = cached("hair", make_hair)
        for name, mat in (("scalp", hair_material("hair")), ("brows", hair_material("brow", 0.4)),
                          ("lashes", hair_material("lash", 0.4))):
            o = strands_object(name, hs[name + "_s"], hs[name + "_r"], hs[name + "_g"], mat)
            o.parent = root
            o.location = tuple(-c * MM for c in PIVOT)

    # backdrop
    bpy.ops.mesh.primitive_plane_add(size=3.0, location=(0, 0.55, -0.1), rotation=(math.radians(90), 0, 0))
    bd = bpy.context.active_object
    bd.data.materials.append(background_material())

    cam_d = camera(sc, args.view)
    for e in eyes:
        c = e.constraints.new("DAMPED_TRACK")
        c.target = cam_d
        c.track_axis = "TRACK_NEGATIVE_Y"
    lights(sc)
    settings(sc, args)
    if args.clay:
        clay = bpy.data.materials.new("clay")
        clay.diffuse_color = (0.5, 0.42, 0.38, 1)
        for o in sc.objects:
            if o.type == "MESH" and o.name != "Plane":
                o.data.materials.clear()
                o.data.materials.append(clay)


def camera(sc, view):
    cam = bpy.data.cameras.new("camera")
    cam.lens = 85
    cam.sensor_fit = "VERTICAL"
    cam.sensor_height = 24
    cam.dof.use_dof = True
    cam.dof.aperture_fstop = 4.0
    ob = bpy.data.objects.new("camera", cam)
    sc.collection.objects.link(ob)
    sc.camera = ob
    dist = 1.0
    ang = {"front": 0.0, "three-quarter": 40.0, "side": 90.0}[view]
    a = math.radians(ang)
    ob.location = (dist * math.sin(a), -dist * math.cos(a), -0.030)
    ob.rotation_euler = (math.radians(90), 0, a)
    cam.shift_y = -0.01
    cam.dof.focus_distance = dist - 0.085
    return ob


def area(sc, name, loc, target, size, power, colour=(1, 1, 1)):
    L = bpy.data.lights.new(name, "AREA")
    L.size = size
    L.energy = power
    L.color = colour
    ob = bpy.data.objects.new(name, L)
    sc.collection.objects.link(ob)
    ob.location = loc
    ob.rotation_mode = "QUATERNION"
    ob.rotation_quaternion = Vector(np.array(target) - np.array(loc)).to_track_quat("-Z", "Y")
    return ob


def lights(sc):
    # one hard-ish key high on the left, a weak fill, two rims to pick out hair
    area(sc, "key", (-0.75, -0.5, 0.42), (0, -0.05, 0), 0.25, 55.0, (1.0, 0.92, 0.82))
    area(sc, "fill", (0.7, -0.8, -0.1), (0, 0, 0), 1.0, 6.0, (0.85, 0.9, 1.0))
    area(sc, "rim right", (0.5, 0.45, 0.35), (0, 0, 0.02), 0.3, 30.0, (0.85, 0.92, 1.0))
    area(sc, "rim left", (-0.45, 0.5, 0.25), (0, 0, 0.04), 0.3, 16.0, (1.0, 0.95, 0.9))
    w = bpy.data.worlds.new("world")
    sc.world = w
    w.color = (0.0, 0.0, 0.0)


def settings(sc, args):
    sc.render.engine = "CYCLES"
    sc.cycles.device = "CPU"
    sc.cycles.samples = args.samples
    sc.cycles.use_denoising = False
    sc.cycles.max_bounces = 6
    sc.cycles.transparent_max_bounces = 16
    sc.cycles.seed = 1
    sc.render.threads_mode = "FIXED"
    sc.render.threads = 2
    sc.cycles_curves.shape = "THICK"
    sc.cycles_curves.subdivisions = 2
    sc.render.resolution_x = round(W * 4 * args.scale)
    sc.render.resolution_y = round(H * 4 * args.scale)
    sc.render.resolution_percentage = 100
    sc.render.filter_size = 1.2
    sc.view_settings.view_transform = "Filmic"
    sc.view_settings.look = "Medium High Contrast"
    sc.view_settings.exposure = -0.3
    sc.render.image_settings.file_format = "PNG"
    sc.render.image_settings.color_depth = "16"


# -------------------------------------------------------------- finishing
def finish(png, out_dir):
    """Brings the render down to the picture's size as a camera would: a clean
    resample, the livelier colour of a camera's own processing (the film
    curve leaves skin looking washed out) and sensor grain."""
    from PIL import Image
    from bmp import write_bmp
    img = Image.open(png).convert("RGB")
    small = img.resize((W, H), Image.LANCZOS)
    a = np.asarray(small).astype(np.float64)
    grey = a.mean(axis=2, keepdims=True)
    a = grey + (a - grey) * 1.1
    rng = np.random.default_rng(107)
    lum_grain = rng.normal(0, 2.2, (H, W, 1))
    chroma = rng.normal(0, 0.8, (H, W, 3))
    a = a + lum_grain * (0.6 + 0.4 * a.mean(axis=2, keepdims=True) / 255) + chroma
    a = np.clip(np.round(a), 0, 255).astype(np.uint8)
    write_bmp(os.path.join(out_dir, "Hrubomil.bmp"), a)


def main():
    args = parse()
    png = args.preview or os.path.join(ROOT, "assets", "work", "portrait", "render.png")
    if not args.finish_only:
        build(args)
        sc = bpy.context.scene
        sc.render.filepath = png
        bpy.ops.render.render(write_still=True)
    if args.out:
        finish(png, args.out)


main()
