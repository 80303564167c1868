#!/usr/bin/env python3
"""Writes the outfit parts 001-004 and the Pelmin (020) and Bruja (022) parts with their set
templates, items, meshes and materials under data/, built from primitives and small OBJ meshes
like the other parts. Run from the repository root: python3 scripts/make_outfit_parts.py
"""
import json
import math
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"

BOX, SPHERE, CAPSULE, CYLINDER = 0, 1, 2, 3
HIPS, SPINE, CHEST, HEAD, RIGHT_UPPER_ARM = 0, 7, 8, 10, 14
WHITE = [0.95, 0.95, 0.95]


def write_json(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value, indent=2) + "\n")


def piece(name, position, scale, primitive, color, rotation=None, children=None):
    node = {"name": name, "position": position}
    if rotation:
        node["rotation"] = rotation
    node["scale"] = scale
    node["components"] = [
        {"type": "MeshFilter", "fields": {"primitive": primitive}},
        {"type": "MeshRenderer", "fields": {"color": color}},
    ]
    if children:
        node["children"] = children
    return node


def cloth(name, bitmask, bone, children, extra=(), destroy_on_dettach=True):
    return {
        "name": name,
        "components": [
            {
                "type": "ZK.Attachment.ClothCharacterAttachment",
                "fields": {
                    "m_boneRootProvider": {"ref": ""},
                    "m_replaceBitmask": bitmask,
                    "m_reparentOnDettach": False,
                    "m_destroyOnDettach": destroy_on_dettach,
                    "m_removeOnAttach": 0,
                },
            },
            {"type": "ZK.Attachment.HumanBoneRootProvider", "fields": {"m_boneRoot": bone}},
            *extra,
        ],
        "children": children,
    }


def skinned(mesh, material):
    """The chest's own mesh bound to the spine, chest and upper arms, as the Disco shirt."""
    return [
        {"type": "MeshFilter", "fields": {"mesh": "Customization/Meshes/" + mesh}},
        {"type": "SkinnedMeshRenderer",
         "fields": {"sharedMaterials": [{"asset": "Materials/Customization/" + material}]}},
        {"type": "ZK.Attachment.HumanSkinnedMeshAttachment",
         "fields": {"m_boneRoot": SPINE, "m_boneData": [SPINE, CHEST, 13, RIGHT_UPPER_ARM]}},
    ]


def head(name, children):
    return cloth(name, 1, HEAD, children)


def chest(name, children, extra=()):
    return cloth(name, 2, CHEST, children, extra)


def legs(name, children):
    return cloth(name, 4, HIPS, children)


def boots(name, children):
    return cloth(name, 8, HIPS, children)


def pair(name, position, scale, primitive, color):
    """The left and right twins of a piece worn on both sides (x given for the left one)."""
    x, y, z = position
    return [piece(name + "Left", [x, y, z], scale, primitive, color),
            piece(name + "Right", [-x, y, z], scale, primitive, color)]


def plain_pants(name, color, belt, left=None, right=None):
    return legs(name, [
        piece("Pants", [0, -0.03, 0], [0.45, 0.24, 0.29], BOX, color),
        piece("Belt", [0, 0.08, 0], [0.46, 0.06, 0.3], BOX, belt),
        piece("PantsLeft", [-0.12, -0.5, 0], [0.2, 0.9, 0.2], BOX, left or color),
        piece("PantsRight", [0.12, -0.5, 0], [0.2, 0.9, 0.2], BOX, right or color),
    ])


def plain_shoes(name, color, sole):
    return boots(name, [
        *pair("Shoe", [-0.12, -0.89, 0.03], [0.21, 0.13, 0.28], BOX, color),
        *pair("Sole", [-0.12, -0.95, 0.04], [0.22, 0.03, 0.3], BOX, sole),
    ])


# The parts of no set, sold for coins.
def plain_parts():
    red, navy, sky, lime = [0.85, 0.2, 0.15], [0.12, 0.16, 0.4], [0.35, 0.65, 0.9], [0.55, 0.85, 0.2]
    brown, grey, yellow = [0.45, 0.28, 0.14], [0.5, 0.5, 0.52], [0.95, 0.8, 0.2]
    return {
        "Head/H002": head("H002", [
            piece("Beanie", [0, 0.27, 0], [0.42, 0.26, 0.42], SPHERE, navy),
            piece("Cuff", [0, 0.22, 0], [0.44, 0.07, 0.44], CYLINDER, WHITE),
            piece("Pompom", [0, 0.42, 0], [0.1, 0.1, 0.1], SPHERE, red),
        ]),
        "Head/H003": head("H003", [
            piece("Band", [0, 0.28, 0], [0.43, 0.06, 0.43], CYLINDER, red),
            piece("Knot", [0, 0.28, -0.23], [0.08, 0.06, 0.04], BOX, red),
            *pair("Tail", [-0.04, 0.2, -0.24], [0.04, 0.14, 0.02], BOX, red),
        ]),
        "Head/H004": head("H004", [
            piece("Bucket", [0, 0.33, 0], [0.4, 0.16, 0.4], CYLINDER, lime),
            piece("Brim", [0, 0.27, 0], [0.58, 0.02, 0.58], CYLINDER, lime),
            piece("Ribbon", [0, 0.29, 0], [0.41, 0.04, 0.41], CYLINDER, brown),
        ]),
        "Chest/C001": chest("C001", [
            piece("Top", [0, 0.05, 0], [0.54, 0.48, 0.32], BOX, WHITE),
            piece("Stripe", [0, 0.08, 0], [0.55, 0.08, 0.33], BOX, red),
        ]),
        "Chest/C002": chest("C002", [
            piece("Top", [0, 0.05, 0], [0.54, 0.48, 0.32], BOX, navy),
            piece("Number", [0, 0.08, 0.165], [0.14, 0.2, 0.01], BOX, WHITE),
        ]),
        "Chest/C003": chest("C003", [
            piece("Top", [0, 0.05, 0], [0.54, 0.48, 0.32], BOX, sky),
            piece("Pocket", [0.12, 0.14, 0.165], [0.12, 0.1, 0.01], BOX, navy),
            piece("Collar", [0, 0.26, 0.06], [0.36, 0.05, 0.2], BOX, WHITE),
        ]),
        "Chest/C004": chest("C004", [
            piece("Top", [0, 0.05, 0], [0.54, 0.48, 0.32], BOX, grey),
            piece("Hood", [0, 0.24, -0.18], [0.34, 0.14, 0.08], BOX, grey),
            piece("Zip", [0, 0.05, 0.165], [0.03, 0.46, 0.01], BOX, yellow),
        ]),
        "Legs/L001": plain_pants("L001", navy, brown),
        "Legs/L002": plain_pants("L002", [0.3, 0.35, 0.2], [0.2, 0.2, 0.2]),
        "Legs/L003": plain_pants("L003", grey, WHITE, red, red),
        "Legs/L004": plain_pants("L004", [0.2, 0.2, 0.22], yellow),
        "Boots/B001": plain_shoes("B001", WHITE, red),
        "Boots/B002": plain_shoes("B002", brown, [0.2, 0.12, 0.06]),
        "Boots/B003": plain_shoes("B003", sky, WHITE),
        "Boots/B004": plain_shoes("B004", [0.15, 0.15, 0.15], yellow),
    }


# Pelmin, the penguin: black hood and body with a white belly and face, orange beak and feet.
PELMIN_BLACK = [0.1, 0.11, 0.14]
PELMIN_ORANGE = [0.98, 0.55, 0.1]


def pelmin_parts():
    return {
        "Head/H020": head("H020", [
            piece("Hood", [0, 0.22, -0.05], [0.46, 0.46, 0.46], SPHERE, PELMIN_BLACK),
            piece("Face", [0, 0.18, 0.1], [0.3, 0.28, 0.24], SPHERE, WHITE),
            piece("Beak", [0, 0.17, 0.26], [0.12, 0.06, 0.12], BOX, PELMIN_ORANGE),
            *pair("Eye", [-0.07, 0.23, 0.2], [0.04, 0.05, 0.02], BOX, PELMIN_BLACK),
        ]),
        "Chest/C020": chest("C020", [
            piece("Belly", [0, 0.02, 0.17], [0.36, 0.42, 0.04], BOX, WHITE),
            *pair("Flipper", [-0.33, 0.0, 0], [0.07, 0.42, 0.2], BOX, PELMIN_BLACK),
        ], skinned("PelminBody", "PelminBlack")),
        "Legs/L020": legs("L020", [
            piece("Pants", [0, -0.03, 0], [0.45, 0.24, 0.29], BOX, PELMIN_BLACK),
            piece("Tail", [0, -0.14, -0.18], [0.2, 0.06, 0.12], BOX, PELMIN_BLACK),
            *pair("Pants", [-0.12, -0.5, 0], [0.2, 0.9, 0.2], BOX, PELMIN_BLACK),
        ]),
        "Boots/B020": boots("B020", pair("Foot", [-0.12, -0.93, 0.08], [0.26, 0.06, 0.38], BOX, PELMIN_ORANGE)),
    }


# Bruja, the witch: a pointed hat with a wide brim, a purple dress with a green collar, striped
# stockings and pointed boots.
BRUJA_PURPLE = [0.38, 0.14, 0.5]
BRUJA_GREEN = [0.25, 0.7, 0.3]
BRUJA_BLACK = [0.12, 0.1, 0.14]
BRUJA_GOLD = [0.95, 0.75, 0.15]


def bruja_parts():
    stripes = []
    for side, x in (("Left", -0.12), ("Right", 0.12)):
        for i, y in enumerate((-0.3, -0.5, -0.7)):
            stripes.append(piece(f"Stripe{side}{i}", [x, y, 0], [0.21, 0.06, 0.21], BOX, BRUJA_GREEN))
    hat = head("H022", [
        piece("Brim", [0, 0.33, 0], [0.72, 0.02, 0.72], CYLINDER, BRUJA_PURPLE),
        piece("Band", [0, 0.36, 0], [0.4, 0.05, 0.4], CYLINDER, BRUJA_GREEN),
        {
            "name": "Cone",
            "position": [0, 0.34, 0],
            "components": [
                {"type": "MeshFilter", "fields": {"mesh": "Customization/Meshes/BrujaHat"}},
                {"type": "MeshRenderer",
                 "fields": {"sharedMaterials": [{"asset": "Materials/Customization/BrujaPurple"}]}},
            ],
        },
    ])
    return {
        "Head/H022": hat,
        "Chest/C022": chest("C022", [
            piece("Collar", [0, 0.26, 0.04], [0.42, 0.06, 0.26], BOX, BRUJA_GREEN),
            piece("Buckle", [0, -0.12, 0.2], [0.1, 0.08, 0.02], BOX, BRUJA_GOLD),
        ], skinned("BrujaDress", "BrujaPurple")),
        "Legs/L022": legs("L022", [
            piece("Skirt", [0, -0.08, 0], [0.5, 0.3, 0.34], BOX, BRUJA_PURPLE),
            *pair("Stocking", [-0.12, -0.5, 0], [0.19, 0.9, 0.19], BOX, BRUJA_BLACK),
            *stripes,
        ]),
        "Boots/B022": boots("B022", [
            *pair("Boot", [-0.12, -0.88, 0.02], [0.2, 0.16, 0.28], BOX, BRUJA_BLACK),
            *pair("Toe", [-0.12, -0.9, 0.2], [0.1, 0.08, 0.14], BOX, BRUJA_BLACK),
            *pair("Buckle", [-0.12, -0.84, 0.165], [0.08, 0.06, 0.02], BOX, BRUJA_GOLD),
        ]),
    }


def item(name, bone_provider, children):
    return {
        "name": name,
        "components": [
            {"type": "ZK.Attachment.CharacterAttachment", "fields": {"m_boneRootProvider": {"ref": ""}}},
            bone_provider,
        ],
        "children": [{"name": name + "Model", "children": children}],
    }


def set_template(name, set_type, item_name):
    return {
        "name": name,
        "components": [{
            "type": "SetController",
            "fields": {"setType": set_type, "items": [{"asset": "Customization/Sets/Items/" + item_name}]},
        }],
    }


def sets():
    fish = item("PelminFish", {"type": "ZK.Attachment.GenericBoneRootProvider",
                               "fields": {"m_boneRootName": "RightUpperArm"}}, [
        piece("Fish", [0, -0.72, 0.1], [0.08, 0.16, 0.05], SPHERE, [0.35, 0.6, 0.85]),
        piece("Fin", [0, -0.86, 0.1], [0.1, 0.05, 0.02], BOX, [0.35, 0.6, 0.85]),
    ])
    broom = item("BrujaBroom", {"type": "ZK.Attachment.HumanBoneRootProvider", "fields": {"m_boneRoot": CHEST}}, [
        piece("Stick", [0, 0.05, -0.24], [0.04, 0.9, 0.04], CYLINDER, [0.45, 0.28, 0.12], rotation=[0, 0, 35]),
        piece("Bristles", [0.32, -0.4, -0.24], [0.14, 0.22, 0.14], CYLINDER, [0.9, 0.75, 0.35], rotation=[0, 0, 35]),
    ])
    return {
        "Sets/Pelmin": set_template("Pelmin", 3, "PelminFish"),
        "Sets/Bruja": set_template("Bruja", 6, "BrujaBroom"),
        "Sets/Items/PelminFish": fish,
        "Sets/Items/BrujaBroom": broom,
    }


def write_obj(name, vertices, faces):
    lines = [f"# {name}.obj"]
    lines += ["v " + " ".join(f"{c:g}" for c in v) for v in vertices]
    lines += ["f " + " ".join(str(i + 1) for i in f) for f in faces]
    (DATA / "Customization/Meshes" / (name + ".obj")).write_text("\n".join(lines) + "\n")


def prism(name, sides, bottom, top, radii_bottom, radii_top):
    """A closed prism of `sides` faces between two rings (x and z radii), outward-facing."""
    ring = lambda y, r: [[round(r[0] * math.sin(2 * math.pi * (i + 0.5) / sides), 4), y,
                          round(r[1] * math.cos(2 * math.pi * (i + 0.5) / sides), 4)] for i in range(sides)]
    vertices = ring(bottom, radii_bottom) + ring(top, radii_top)
    faces = []
    for i in range(sides):
        j = (i + 1) % sides
        faces += [[i, j, sides + j], [i, sides + j, sides + i]]
    for i in range(1, sides - 1):
        faces += [[0, i + 1, i], [sides, sides + i, sides + i + 1]]
    write_obj(name, vertices, faces)


def cone(name, sides, height, radius, tip):
    """A pointed hat: a ring at y = 0 and a tip bent back by `tip` (z) at `height`."""
    vertices = [[round(radius * math.sin(2 * math.pi * (i + 0.5) / sides), 4), 0,
                 round(radius * math.cos(2 * math.pi * (i + 0.5) / sides), 4)] for i in range(sides)]
    vertices.append([0, height, tip])
    faces = [[i, (i + 1) % sides, sides] for i in range(sides)]
    faces += [[0, i + 1, i] for i in range(1, sides - 1)]
    write_obj(name, vertices, faces)


def materials():
    for name, color in (("PelminBlack", PELMIN_BLACK), ("BrujaPurple", BRUJA_PURPLE)):
        write_json(DATA / "Materials/Customization" / (name + ".json"), {"color": color + [1]})


def main():
    for group in (plain_parts(), pelmin_parts(), bruja_parts(), sets()):
        for path, value in group.items():
            write_json(DATA / "Customization" / (path + ".json"), value)
    prism("PelminBody", 8, -0.22, 0.28, (0.29, 0.19), (0.24, 0.16))
    prism("BrujaDress", 8, -0.24, 0.28, (0.32, 0.22), (0.25, 0.16))
    cone("BrujaHat", 10, 0.36, 0.2, -0.1)
    materials()


if __name__ == "__main__":
    main()
