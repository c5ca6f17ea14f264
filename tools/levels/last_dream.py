#!/usr/bin/env python3
"""Writes the six levels of the last dream (data/Levels/*.json) from the school's first-visit
rooms, whose walls and doors the night pictures keep, plus the dream's own objects.
Run from the repository root; coordinates below are world units (y up)."""
import copy, json

LV = "data/Levels/"
def load(name): return json.load(open(LV + name + ".json"))

def T(x, y, z, sx, sy):
    return {"position": {"x": x, "y": -y, "z": z}, "rotation": 0, "scale": {"x": sx, "y": sy, "z": 1}}
def box(sx, sy, yoff=0): return {"center": [0, 0], "xOff": 0, "yOff": yoff, "xScale": sx, "yScale": sy}
def spr(name, anim=False, play=False, loop=False, visible=True, a=255, fps=0.1):
    return {"name": name, "IsAnimation": anim, "play": play, "loop": loop, "flip_X": False, "fps": fps if anim else 0.0,
            "visible": visible, "color": {"R": 255, "G": 255, "B": 255, "A": a}}
def obj(arch, name, comps, **kw):
    o = {"Archetype": arch, "Name": name, "Components": comps}
    o.update(kw); return o

def wall(name, x, y, sx, sy):
    return obj("Wall", name, ["Transform", "RigidBody", "BoxCollider"], Transform=T(x, y, 0, sx, sy),
               RigidBody={"Mass": 0, "Ghost": False}, BoxCollider=box(sx, sy))
def decor(name, pic, x, y, z, sx, sy, **s):
    return obj("Decor", name, ["Transform", "SpriteRenderer"], Transform=T(x, y, z, sx, sy), SpriteRenderer=spr(pic, **s))
def furniture(name, pic, x, y, sx, sy, bx, by, byoff=0, z=5, **s):
    return obj("Furniture", name, ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider"], Transform=T(x, y, z, sx, sy),
               SpriteRenderer=spr(pic, **s), RigidBody={"Mass": 0, "Ghost": False}, BoxCollider=box(bx, by, byoff))
def area(name, x, y, sx, sy, text=None, arch="Interaction"):
    comps = ["Transform", "BoxCollider"] + (["TextData"] if text else []) + ["Behaviour"]
    o = obj(arch, name, comps, Transform=T(x, y, 0, sx, sy), BoxCollider=box(sx, sy), Behaviour={"Script": "EventTrigger"})
    if text: o["TextData"] = {"text": text}
    return o
def exitor(level, x, y, sx, sy, sound=""):
    return obj("Room Exitor", "Room Exitor " + level, ["Transform", "BoxCollider", "SoundComponent"], Transform=T(x, y, 0, sx, sy),
               BoxCollider=box(sx, sy), SoundComponent={"sound_": sound, "BGM": False})
def dtrigger(n, x, y, sx, sy):
    return obj("Dialogue_Trigger", "Dialog Trigger_%d" % n, ["Transform", "BoxCollider", "Behaviour"], Transform=T(x, y, 0, sx, sy),
               BoxCollider=box(sx, sy), Behaviour={"Script": "Dialogue_Trigger"})
def node(name, x, y, sx, sy):
    return obj("Cinematic_Node", name, ["Transform", "BoxCollider", "Behaviour"], Transform=T(x, y, 1, sx, sy), BoxCollider=box(sx, sy),
               Behaviour={"Script": "Cinematic_Node"})
def trigger(x, y, sx, sy):
    return obj("CinematicTrigger", "CinematicTrigger", ["Transform", "BoxCollider", "Behaviour"], Transform=T(x, y, 0, sx, sy),
               BoxCollider=box(sx, sy), Behaviour={"Script": "Cinematic_Event"})
def bars(z=9):  # below the text box (10), as in the school
    return [obj("CinematicBar", "CinematicBorder_1", ["Transform", "SpriteRenderer"], UI=True, Transform=T(0, 640, z, 1920, 200)),
            obj("CinematicBar", "CinematicBorder_2", ["Transform", "SpriteRenderer"], UI=True, Transform=T(0, -640, z, 1920, 200))]
def overlay(name, pic, z, visible=True, a=255):
    return obj("Overlay", name, ["Transform", "SpriteRenderer"], UI=True, Transform=T(0, 0, z, 1920, 1080), SpriteRenderer=spr(pic, visible=visible, a=a))
def laptop(x, y):
    out = [obj("Event", "Laptop_Event", ["Transform", "SpriteRenderer", "Behaviour"], Transform=T(x, y, 5, 96, 72), SpriteRenderer=spr("Laptop"),
               Behaviour={"Script": "Laptop_Event"})]
    for i, (dx, dy) in enumerate([(-44, 30), (40, 40), (4, 56)]):
        out.append(decor("Spark%d" % i, "Spark", x + dx, y + dy, 6, 48, 48, anim=True, play=True, loop=True))
    out.append(area("Laptop_Interaction", x, y - 70, 140, 50))
    return out

def named(level, name):
    for o in level["GameObjects"]:
        if o["Name"] == name: return copy.deepcopy(o)
    raise KeyError(name)

def set_pos(o, x, y, z=None):
    o["Transform"]["position"]["x"] = x; o["Transform"]["position"]["y"] = -y
    if z is not None: o["Transform"]["position"]["z"] = z
    return o

def base_kit(src, player, transitor_z=20, ui_z=0, dialogue=True):
    """Camera, BG, Canvas, Player from the source room; the UI managers at the end."""
    head = [named(src, "Camera"), named(src, "BG"), named(src, "Canvas"), player]
    tail = [named(src, "Event Manager"), named(src, "Render_Manager")]
    for n in ["Text Manager", "X", "Text_Sprite"]:
        o = named(src, n)
        if ui_z: o["Transform"]["position"]["z"] = o["Transform"]["position"]["z"] + ui_z
        tail.append(o)
    if dialogue: tail.append(named(src, "Dialogue Manager"))
    t = named(src, "LevelTransitor"); t["Transform"] = T(0, 0, transitor_z, 1920, 1080)
    tail.append(t)
    return head, tail

def record(src, ui_z=0):
    rec = named(src, "School_Data"); rec["Name"] = "School_Data_After"
    clue = named(src, "Clue"); bg = named(src, "ClueBG")
    if ui_z:
        clue["Transform"] = T(0, 0, 1012, 160, 160); bg["Transform"] = T(0, 0, 1011, 200, 200)
    return [rec, clue, bg]

def hero(src, x, y, pic):
    p = named(src, "Player"); set_pos(p, x, y); p["SpriteRenderer"]["name"] = pic; return p

def write(name, bgpic, objects, bgcolor=None):
    for i, o in enumerate(objects): o["ID"] = i + 1
    for o in objects:
        if o["Name"] == "BG": o["SpriteRenderer"]["name"] = bgpic
    out = {"BG": bgcolor or {"R": 16, "G": 10, "B": 30, "A": 255}, "GameObjects": objects}
    with open(LV + name + ".json", "w") as f: json.dump(out, f, indent=1); f.write("\n")

# ---------------- Courtyard_After ----------------
src = load("Courtyard")
head, tail = base_kit(src, hero(src, 0, -300, "player_back"))
walls = [wall("Wall_Back_0", 0, 428, 1888, 224), wall("Wall_Left", -944, 0, 32, 1080), wall("Wall_Right", 944, 0, 32, 1080),
         wall("Wall_Bottom_L", -502, -524, 884, 32), wall("Wall_Bottom_R", 502, -524, 884, 32),
         wall("Wall_Stairs_L", 560, 180, 32, 260), wall("Wall_Stairs_R", 848, 180, 32, 260)]
court = head + walls + [
    furniture("Fountain", "fountain_night", 0, 0, 264, 216, 264, 150, 20, z=4, anim=True, play=True, loop=True),
    obj("Event", "Fountain_Event", ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider", "Behaviour"], Transform=T(0, 20, 6, 200, 240),
        SpriteRenderer=spr("Cage"), RigidBody={"Mass": 0, "Ghost": False}, BoxCollider=box(200, 120, 40), Behaviour={"Script": "Unlock_Cage"}),
    obj("Decor", "clone", ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider"], Transform=T(0, 30, 6.5, 100, 150),
        SpriteRenderer=spr("clone_front", anim=True, fps=0.12), RigidBody={"Mass": 0, "Ghost": False}, BoxCollider=box(60, 30, 60)),
    obj("Event", "Boss", ["Transform", "SpriteRenderer", "Behaviour"], Transform=T(300, -346.8, 6, 120, 180), SpriteRenderer=spr("Shadow", a=0),
        Behaviour={"Script": "Ghost_Walk"}),
    obj("Decor", "Boss_temp", ["Transform", "SpriteRenderer"], Transform=T(300, -446.8, 3, 120, 180),
        SpriteRenderer=spr("Boss_dissapear", anim=True, fps=0.1)),
    obj("Empty", "Node0", ["Transform"], Transform=T(300, -100, 0, 1, 1)),
    obj("Empty", "Node1", ["Transform"], Transform=T(704, 120, 0, 1, 1)),
    node("Cinematic_point_0", -230, -360, 20, 80), node("Cinematic_point_1", -200, -420, 200, 20),
    node("Cinematic_point_2", -200, -465, 200, 20), node("Cinematic_point_3", -10, -470, 20, 80),
    node("Cinematic_point_4", -50, -190, 200, 20),
    node("Cinematic_point_5", 300, -440, 20, 80), node("Cinematic_point_6", 330, -480, 200, 20),
    node("Cinematic_point_7", 600, -480, 20, 80),
    obj("Wall", "Stairs_", ["Transform", "RigidBody", "BoxCollider"], Transform=T(704, 110, 0, 256, 60), RigidBody={"Mass": 0, "Ghost": False},
        BoxCollider=box(256, 60)),
    area("Fountain_Interaction", 0, -160, 220, 110),
    area("Stairs", 704, 40, 240, 40, arch="WalkIn"),
    exitor("Dungeon_A_B", 704, 280, 120, 30), exitor("School_Floor_1_After", 0, -528, 100, 30, "DoorOpen.wav"),
    area("Bench L_Interaction", -376, 120, 160, 40, "A bench, wet with cold dew.\nNobody has sat here for a long time."),
    area("Lamp_Interaction", 540, -160, 80, 40, "The lamp hums. Its light doesn't reach far."),
] + record(src) + bars() + [trigger(0, -300, 240, 200)] + tail
# the interaction areas come before "Text Manager" and the scene trigger
write("Courtyard_After", "Courtyard_After_BG", court)

# ---------------- School_Floor_1_After ----------------
src = load("School_Floor_1")
head, tail = base_kit(src, hero(src, 300, 330, "player_front"))
keep = ["Wall_Back_0", "Wall_Back_1", "Wall_Left_Low", "Wall_Left_High", "Wall_Left_Beyond", "Wall_Right", "Wall_Bottom"]
f1 = head + [named(src, n) for n in keep]
door = named(src, "FinalRoom Door"); door["Archetype"] = "Decor"; door["Components"] = ["Transform", "SpriteRenderer"]
door.pop("Behaviour", None); door["SpriteRenderer"] = spr("FinalRoom_Door_Open")
for k in ("RigidBody", "BoxCollider"): door.pop(k, None)
door["Transform"]["position"]["z"] = 1  # an open doorway in the wall: the hero who starts below it stands in front
f1.append(door)
# the stairs down open where the left shoe locker stood, so it stands further right, clear of them
LOCKER_SHIFT = 220
for n, pic in [("ShoeLocker L", "Shoe_Locker_Night"), ("ShoeLocker R", "Shoe_Locker_Night"), ("Wall_1", "Hall_Partition_Night")]:
    o = named(src, n); o["SpriteRenderer"]["name"] = pic; f1.append(o)
    if n == "ShoeLocker L": o["Transform"]["position"]["x"] += LOCKER_SHIFT
f1 += laptop(0, -60)
texts = {"Notice Board 1": "The notices are blank.\nEvery one of them.", "Notice Board 2": "A timetable. All the lessons say 'Sleep'.",
         "Notice Board 3": "Lost: one friend. Please return.", "Notice Board 4": "The paper is cold and damp.",
         "Notice Board 5": "A poster for the school trip.\nThe faces have been scratched out.", "Notice Board 6": "Nothing but pins.",
         "Best Bench": "The best bench. Always taken.\nTonight it's empty.", "Bench 1": "The bench is ice cold.", "Bench 2": "Someone left a scarf here.\nIt crumbles when I touch it.",
         "Trophy Cabinet": "The trophies have no names on them.", "Front Door": "The front doors won't budge.",
         "Shoe Locker 0": "Empty.", "Shoe Locker 1": "Somebody's outdoor shoes. Still wet.", "Shoe Locker 2": "Locked.", "Shoe Locker 3": "Empty."}
for n, t in texts.items():
    o = named(src, n + "_Interaction"); o["Components"] = ["Transform", "BoxCollider", "TextData", "Behaviour"]; o["TextData"] = {"text": t}; f1.append(o)
    if n in ("Shoe Locker 0", "Shoe Locker 1"): o["Transform"]["position"]["x"] += LOCKER_SHIFT
f1 += [dtrigger(0, 300, 200, 240, 40),
       exitor("Courtyard_After", 300, 505, 30, 30, "DoorOpen.wav"),
       exitor("School_Floor_2_After", -806, 305, 160, 20),
       exitor("School_Basement_somnel", -800, -290, 200, 30)]
f1 += record(src) + tail
write("School_Floor_1_After", "School_Floor_1_After_BG", f1)

# ---------------- School_Floor_2_After ----------------
src = load("School_Floor_2")
head, tail = base_kit(src, hero(src, -800, -180, "player_back"))
keep = ["Wall_Back_0", "Wall_Left", "Wall_Right", "Wall_Bottom", "Wall_Partition_High", "Wall_Partition_Low", "Door"]
f2 = head + [named(src, n) for n in keep[:6]]
d = named(src, "Door"); d["Archetype"] = "Furniture"; d.pop("Behaviour", None); d["Components"] = [c for c in d["Components"] if c != "Behaviour"]
if "RigidBody" not in d: d["Components"] = ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider"]; d["RigidBody"] = {"Mass": 0, "Ghost": False}; d["BoxCollider"] = box(120, 176)
d["Name"] = "Glass Door"; f2.append(d)
b = named(src, "Bench_0"); b["SpriteRenderer"]["name"] = "Corridor_Bench_Night"; f2.append(b)
f2.append(decor("Right Door", "Classroom_Somnel_FrontDoor", 172, 400, 1, 112, 168))
f2 += laptop(400, 40)
for n in ["Left Door", "Class_Cupboard", "Flower"] + [str(i) for i in range(301, 309)]:
    f2.append(named(src, n + "_Interaction"))
for n, t in [("Male Toilet", "The boys' toilets. Dripping taps."), ("Female Toilet", "The girls' toilets. Dark inside."), ("Toilet Sign", "The sign flickers on and off.")]:
    o = named(src, n + "_Interaction"); o["Components"] = ["Transform", "BoxCollider", "TextData", "Behaviour"]; o["TextData"] = {"text": t}; f2.append(o)
f2 += [dtrigger(0, -800, -60, 240, 40),
       exitor("School_Floor_1_After", -800, -500, 200, 20),
       exitor("ClassRoom_somnel_After", 172, 300, 80, 20, "DoorOpen.wav")]
f2 += record(src) + tail
write("School_Floor_2_After", "School_Floor_2_After_BG", f2)

# ---------------- ClassRoom_somnel_After ----------------
src = load("ClassRoom_somnel")
head, tail = base_kit(src, hero(src, -400, 250, "player_front"))
keep = ["Wall_Back_0", "Wall_Back_1", "Wall_Left", "Wall_Right", "Wall_Bottom"]
ca = head + [named(src, n) for n in keep]
ca.append(decor("Classroom_Door_Left", "Classroom_Somnel_FrontDoor", -400, 400, 1, 112, 168))
for n in ["Desk_0", "Desk_1", "Desk_2"]:
    o = named(src, n); o["SpriteRenderer"]["name"] = "School_Desks_Night"; ca.append(o)
desk = named(src, "Teacher_Desk"); desk["Name"] = "Teacher_Desk_Event"; desk["Archetype"] = "Glint"; desk["SpriteRenderer"]["name"] = "School_TeacherDesk_Night"
desk["Components"] = ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider", "CircleEmitter", "Behaviour"]; desk["Behaviour"] = {"Script": "Teacher_Desk"}
ca.append(desk)
ca.append(obj("Empty", "campos", ["Transform"], Transform=T(129.4, -40, 0, 1, 1)))
ca.append(node("Cinematic_point_0", -400, 130, 200, 20))
ca.append(area("Teacher_Desk_Interaction", 120, 150, 200, 50))
ca.append(area("Back Door_Interaction", -700, -470, 140, 60, "The back door is locked from the outside."))
ca.append(area("Blackboard_Interaction", 60, 300, 200, 30, "Something is written on the board,\nbut it's too dark to read."))
ca.append(exitor("School_Floor_2_After", -400, 350, 100, 40, "DoorOpen.wav"))
ca.append(overlay("lightoff", "lightoff", 7))
ca.append(overlay("Flashback", "Flashback", 17, a=0))
ca += record(src) + bars() + [trigger(-400, 230, 240, 260)] + tail
write("ClassRoom_somnel_After", "ClassRoom_somnel_After_BG", ca)

# ---------------- ClassRoom_Past ----------------
src = load("ClassRoom")
pl = hero(src, 129.4, 30, "player_back")
pl["SpriteRenderer"]["visible"] = True  # the waking classroom hides its seated hero; the memory shows him
head, tail = base_kit(src, pl, dialogue=True)
tail = [o for o in tail if o["Name"] not in ("Event Manager",)]
# its level start fades nothing: the "Flashback" cover does the fading
tail[-1]["SpriteRenderer"] = {"color": {"R": 0, "G": 0, "B": 0, "A": 0}}
keep = ["Wall_Back_0", "Wall_Back_1", "Wall_Left", "Wall_Right", "Wall_Bottom"]
cp = head + [named(load("ClassRoom_somnel"), n) for n in keep]
for i, x in enumerate([-170, 129.4, 430]):
    cp.append(furniture("Desk_%d" % i, "School_Desks_Past", x, -40, 248, 104, 248, 60))
cp.append(furniture("Teacher_Desk", "School_TeacherDesk_Past", 120, 236, 232, 120, 232, 80))
cp.append(decor("Classroom_Door_Left", "Classroom_FrontDoor_Past", -400, 400, 1, 112, 168))
for i, (x, pic) in enumerate([(-230, "npc_sit"), (-110, "npc1_sit"), (370, "npc3_sit"), (490, "npc4_sit")]):
    cp.append(decor("Classmate_%d" % i, pic, x, -44, 6, 72, 88))
cp.append(obj("Decor", "Npc_2", ["Transform", "SpriteRenderer"], Transform=T(236, 60, 5, 100, 150), SpriteRenderer=spr("npc5_front", anim=True, fps=0.12)))
cp.append(overlay("Flashback", "Flashback", 17, a=255))
cp += bars() + [trigger(129.4, 30, 240, 240)] + tail
write("ClassRoom_Past", "ClassRoom_Past_BG", cp)

# ---------------- School_Basement_somnel ----------------
src = load("VentRoom")
head, tail = base_kit(src, hero(src, -840, 80, "player_side"), transitor_z=1020, ui_z=0, dialogue=False)
bg = head[1]; bg["Behaviour"] = {"Script": "Vent_Manager"}; bg["Components"] = ["Transform", "SpriteRenderer", "Behaviour"]
# the back wall is open under the pipe: only the grille (A) and the outlet (B) lead into it
bw = [wall("Wall_Back_L", -845, 428, 198, 224), wall("Wall_Back_R", 419, 428, 1050, 224), wall("Wall_Back_Top", -426, 510, 640, 60),
      wall("Pipe_Floor", -426, 328, 356, 24), wall("Pipe_Floor_L", -717, 328, 18, 24), wall("Pipe_Floor_R", -135, 328, 18, 24),
      wall("Wall_Bottom", 0, -524, 1888, 32), wall("Wall_Right", 944, 0, 32, 1080),
      wall("Wall_Left_High", -944, 360, 32, 360), wall("Wall_Left_Low", -944, -280, 32, 520), wall("Wall_Left_Beyond", -980, 80, 60, 240),
      wall("Wall_AB", -376, 128, 48, 376),
      wall("Pit_Top", 260, 258, 600, 116), wall("Pit_Bottom", 260, 8, 600, 128),
      wall("Partition_L", -818, -124, 220, 128), wall("Partition_M", -2, -124, 1204, 128), wall("Partition_R", 908, -124, 72, 128)]
# the pipe behind the wall, from the grille (A) to the outlet (B)
bw += [wall("Pipe_Top", -426, 470, 600, 20), wall("Pipe_End_L", -736, 400, 20, 160), wall("Pipe_End_R", -116, 400, 20, 160)]
bs = head + bw + [
    decor("Basement_VentPipe", "Basement_VentPipe", -420, 400, 0.5, 608, 176),
    obj("Decor", "VentPipe", ["Transform", "SpriteRenderer"], Transform=T(-420, 400, 0.5, 608, 176), SpriteRenderer=spr("Basement_VentPipe", visible=False)),
    decor("Basement_GrilleFrame", "Basement_GrilleFrame", -656, 330, 0.7, 120, 104),
    decor("Basement_Outlet", "Basement_Outlet", -196, 330, 0.7, 120, 104),
    obj("Event", "LeftVent_Event", ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider"], Transform=T(-656, 330, 0.6, 104, 88),
        SpriteRenderer=spr("vent_open", anim=True, fps=0.08), RigidBody={"Mass": 0, "Ghost": False}, BoxCollider=box(104, 76, -16)),
    obj("Event", "VentDetector", ["Transform", "BoxCollider", "Behaviour"], Transform=T(-420, 316, 0, 700, 20), BoxCollider=box(700, 20), Behaviour={"Script": "VentDetector"}),
    obj("FloorSwitch", "Vent_Switch", ["Transform", "SpriteRenderer", "BoxCollider", "SoundComponent", "Behaviour"], Transform=T(-656, 156, 1, 120, 120),
        SpriteRenderer=spr("VentButtonOnce"), BoxCollider=box(120, 120), SoundComponent={"sound_": "", "BGM": False}, Behaviour={"Script": "Vent_Switch"}),
    obj("FloorSwitch", "Door_Switch", ["Transform", "SpriteRenderer", "BoxCollider", "SoundComponent", "Behaviour"], Transform=T(736, 156, 1, 120, 120),
        SpriteRenderer=spr("VentButtonOnce"), BoxCollider=box(120, 120), SoundComponent={"sound_": "", "BGM": False}, Behaviour={"Script": "Vent_Switch"}),
]
for i in range(5):
    bs.append(obj("Decor", "Tile_%d" % i, ["Transform", "SpriteRenderer", "BoxCollider", "SoundComponent", "Behaviour"], Transform=T(20 + 120 * i, 128, 0.5, 120, 120),
                  SpriteRenderer=spr("Floor_Break", anim=True, fps=0.1), BoxCollider=box(120, 120), SoundComponent={"sound_": "", "BGM": False},
                  Behaviour={"Script": "TileBehavior"}))
bs += [obj("Empty", "SpawnPosTiles", ["Transform"], Transform=T(-80, 160, 0, 1, 1)),
       obj("Event", "TileManager", ["Transform", "Behaviour"], Transform=T(0, 0, 0, 1, 1), Behaviour={"Script": "TileManager"}),
       obj("Event", "Door_Event", ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider", "SoundComponent"], Transform=T(-656, -100, 5, 120, 176),
           SpriteRenderer=spr("door_slide", anim=True, fps=0.08), RigidBody={"Mass": 0, "Ghost": False}, BoxCollider=box(104, 128, 24),
           SoundComponent={"sound_": "", "BGM": False}),
       decor("Door_ref_0", "Basement_DoorFrame_L", -724, -96, 6, 32, 192), decor("Door_ref_1", "Basement_DoorFrame_R", -588, -96, 6, 32, 192),
       obj("Event", "ElectricalBox_Event", ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider", "SoundComponent", "Behaviour"], Transform=T(660, 380, 5, 104, 128),
           SpriteRenderer=spr("BreakerOff"), RigidBody={"Mass": 0, "Ghost": False}, BoxCollider=box(104, 60, 34), SoundComponent={"sound_": "", "BGM": False},
           Behaviour={"Script": "ElectricalBox_Event"}),
       area("ElectricalBox_Interaction", 660, 280, 160, 50),
       obj("WalkIn", "Door_Trigger", ["Transform", "BoxCollider", "Behaviour", "TextData"], Transform=T(-656, -30, 0, 120, 40), BoxCollider=box(120, 40),
           Behaviour={"Script": "EventTrigger"}, TextData={"text": "A sliding door. There's no handle on this side."}),
       exitor("School_Floor_1_After", -930, 80, 40, 200)]
bs += record(src, ui_z=1000) + tail
write("School_Basement_somnel", "School_Basement_somnel_BG", bs, {"R": 14, "G": 10, "B": 24, "A": 255})
print("six levels written")
