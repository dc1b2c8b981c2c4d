#!/usr/bin/env python3
"""Writes the meadow's grass and instanced rocks as the template assets/templates/undergrowth.prefab,
as a level tool would: the poses are lists in the components of one object, not objects of their
own. Run it again after changing the ground's shape in resources/lua/world/landscape.lua."""
import json
import math
import random
from pathlib import Path

SAMPLE = Path(__file__).resolve().parent.parent
HALF_SIZE, CLEARING = 64, 15

POND = (3.4 - 3.7, -0.6 - 2.5, 3.4 + 3.7, -0.6 + 2.5)  # x and z bounds, with a margin
WALLS = [(-4, 3), (-7.6, 1.4), (7, -5), (0.5, -11.5)]
PATCH, PATCHES = 4.0, [(x, z) for x in range(-3, 3) for z in range(-4, 2)]  # 4 m squares
BLADES_PER_PATCH = 16


def height_at(x, z):  # as Landscape.HeightAt
    rim = max(0.0, math.sqrt(x * x + z * z) - CLEARING) / HALF_SIZE
    swell = math.sin(x * 0.13 + 1) * math.cos(z * 0.11)
    return 0.35 * swell + rim * (7 + 7 * swell)


def free(x, z, margin):
    if POND[0] - margin < x < POND[2] + margin and POND[1] - margin < z < POND[3] + margin:
        return False
    return all((x - wx) ** 2 + (z - wz) ** 2 > (3.5 + margin) ** 2 for wx, wz in WALLS)


def pose(x, z, yaw, width, height, sink=0.0):
    c, s = math.cos(yaw), math.sin(yaw)
    y = height_at(x, z) - sink
    rows = [c * width, 0, s * width, x, 0, height, 0, y, -s * width, 0, c * width, z, 0, 0, 0, 1]
    return [round(v, 3) for v in rows]


def grass(rng):
    infos, spheres = [], []
    for px, pz in PATCHES:
        blades, info = [], []
        for _ in range(BLADES_PER_PATCH):
            x, z = (px + rng.random()) * PATCH, (pz + rng.random()) * PATCH
            if not free(x, z, 0.2):
                continue
            blades.append(pose(x, z, rng.uniform(0, math.pi), rng.uniform(0.5, 0.8),
                               rng.uniform(0.3, 0.55), 0.02))
            shade = rng.uniform(0.8, 1.1)
            info.append([round(0.45 * shade, 3), round(0.75 * shade, 3), round(0.3 * shade, 3),
                         round(rng.uniform(0.5, 1), 3)])
        if not blades:
            continue
        cx, cz = (px + 0.5) * PATCH, (pz + 0.5) * PATCH
        spheres.append([cx, round(height_at(cx, cz), 3), cz, round(PATCH * 0.75, 3)])
        infos.append({"grassCount": len(blades), "mat44": blades, "packedInfo": info})
    return {
        "type": "GrassGroupManager",
        "grassMesh": {"asset": "meshes/tuft.obj"},
        "grassMaterial": {"asset": "materials/grass.mat"},
        "packedSpheres": spheres,
        "grassGroupInfos": infos,
    }


def rocks(rng):
    poses = []
    while len(poses) < 14:
        angle, radius = rng.uniform(0, 2 * math.pi), rng.uniform(6, 13)
        x, z = radius * math.cos(angle), radius * math.sin(angle)
        if free(x, z, 0.8):
            size = rng.uniform(0.35, 0.7)
            poses.append(pose(x, z, rng.uniform(0, math.pi), size * 1.3, size, size * 0.3))
    return {
        "type": "InstanceGroup",
        "instanceCount": len(poses),
        "mesh": {"asset": "meshes/pebble.obj"},
        "mat44": poses,
        "realMaterial": {"asset": "materials/stone_instanced.mat"},
        "originalMaterial": {"asset": "materials/stone.mat"},
    }


def main():
    rng = random.Random(11)
    template = {
        "name": "scene",
        "children": [
            {"name": "rocks", "components": [{"type": "InstanceGroupManager"}, rocks(rng)]},
            {"name": "grass", "components": [grass(rng)]},
        ],
    }
    out = SAMPLE / "assets" / "templates" / "undergrowth.prefab"
    out.write_text(json.dumps(template, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
