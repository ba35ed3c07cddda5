"""The ground plan of every stage. docs/stages.md says what each is for."""

from dataclasses import dataclass

from regions import circle, disc, mirrored, patch, ragged, rectangle, river, trail


@dataclass(frozen=True)
class Layout:
    place: str
    outline: list  # the walkable polygon, anticlockwise from above
    cover: list  # (prop, x, z, yaw): blocks walking
    landmarks: list  # (model, x, z, yaw): stands outside
    around: list  # (surface, region): lies under the arena's floor
    floor: list  # (surface, region): lies over it, and may run on outside
    marks: list = ()  # (marking, x, z, yaw): flat on the floor


def row(model, start, end, count, yaw=0):
    return [(model, *(a + (b - a) * i / (count - 1) for a, b in zip(start, end)), yaw) for i in range(count)]


def ring(model, x, z, radius, count, start=0, sweep=360):
    """Models on a circle, each with its front to the middle."""
    step = sweep / (count if sweep == 360 else count - 1)
    return [(model, *point, round(90 - start - step * i))
            for i, point in enumerate(circle(x, z, radius, count, start, sweep))]


LAYOUTS = {
    "stage_1_1": Layout(
        "meadow", mirrored([(5, -8), (8, -5), (8, 14), (10, 18), (10, 33), (5, 38)]),
        cover=[("hay_bale", -6.4, 8, 20), ("crate", 6.6, 11, 12), ("bush", -8.2, 21, 0), ("log", 7.8, 26, 75),
               ("barrel", -7.8, 32, 0)],
        landmarks=[("barn", 1, 45, 0), ("haystack", -7, 42, 0), ("haystack", 9, 41, 0), ("cottage", -13, 4, -20),
                   ("sheep", 10.5, 3, 40), ("sheep", 12.5, 6.5, 200), ("sheep", 10.8, 9, 120),
                   ("scarecrow", -14, 22, 10)],
        around=[("wheat", rectangle(-22, 16, -12, 34)), ("water", patch(18, 22, 5.5)),
                ("crops", rectangle(-12, -22, -4, -12))],
        floor=[("path", ragged(trail(3.8, (2, -32), (0, -2), (-1.5, 9), (2, 20), (0, 30), (1, 42)), 0.4))]),
    "stage_1_2": Layout(
        "meadow", mirrored([(6, -12), (12, -6), (12, 14), (6, 20)]),
        cover=[("hay_bale", -6, 9, 35), ("hay_bale", 6, 9, -35), ("barrel", -9.8, -5, 0), ("crate", 9.6, -4.6, 40)],
        landmarks=[("windmill", -6.5, 25, -10), ("cottage", 9, 25, 15), ("haystack", 15, 11, 0),
                   ("haystack", -15, -2, 0), ("scarecrow", 17, -4, -10), ("sheep", -6, -15, 70),
                   ("sheep", -9.5, -13, 160)],
        around=[("wheat", rectangle(14, -14, 26, 0)), ("wheat", rectangle(-26, 8, -14, 22)),
                ("crops", rectangle(4, -24, 12, -14))],
        floor=[("path", ragged(trail(3.6, (-34, 2), (0, 4), (34, 5)), 0.4)),
               ("path", ragged(trail(3.6, (0, 4), (0.5, 26), (-3, 54)), 0.4)), ("path", patch(0, 3.5, 5.2))]),
    "stage_1_3": Layout(
        "meadow", [(-4, -8), (5, -8), (8, -4), (7, 8), (7, 13), (13, 18), (13, 29), (7, 34), (7, 39), (9, 43),
                   (9, 50), (4, 54), (-6, 54), (-10, 50), (-10, 42), (-6, 38), (-6, 34), (-12, 29), (-12, 18),
                   (-6, 13), (-7, 8), (-8, -4)],
        cover=[("bush", -9.6, 19, 0), ("bush", -10.2, 27.5, 70), ("bush", 10.6, 19, 140), ("bush", 11.2, 27.5, 30),
               ("stump", 0.5, 24, 0), ("rock", 5.6, 6.5, 30), ("log", -7.8, 44, 100), ("tent", 5.8, 49.6, 25)],
        landmarks=[("tent", -4, 57, -10), ("tent", 3, 57.5, 12), ("rowboat", 15, 4, 25), ("cottage", -14, 37, -25),
                   *row("apple_tree", (-10.5, -2), (-10, 10), 4), *row("apple_tree", (-15, 0), (-14.5, 12), 4)],
        around=[("water", river(6.5, (12, -34), (14, 2), (20, 22), (14, 40), (17, 58), (4, 70), (-34, 72)))],
        floor=[("clover", patch(0.5, 23.5, 7.5)), ("path", patch(-1, 47, 4.6)),
               ("path", ragged(trail(3.2, (-2, -32), (1, 4), (0, 15)), 0.4)),
               ("path", ragged(trail(3.2, (0.5, 32), (0, 45)), 0.4))]),
    "stage_1_4": Layout(
        "meadow", circle(0, 12, 12, 7, 0, 180) + circle(0, 3, 12, 7, 180, 180),
        cover=[("well", 0, 10, 0), ("barrel", 10.4, 7, 0), ("crate", -10.4, 8, 10)],
        landmarks=[("big_top", 0, 30, 0), *ring("stall", 0, 12, 15, 2, 12, 32), *ring("stall", 0, 12, 15, 2, 136, 32),
                   ("stall", 15, 5, 60), ("stall", -15, 5, -60), ("balloons", 6.5, 25, 0), ("balloons", -6.5, 25, 0),
                   ("balloons", 13, -2, 0), ("balloons", -13, -2, 0), ("rowboat", 3, -17, 70)],
        around=[("water", patch(0, -19, 7.5))],
        floor=[("path", trail(19, (0, 4), (0, 11))), ("clover", trail(11.5, (0, 4), (0, 11))),
               ("cobbles", disc(0, 10, 3.1))]),
    "stage_1_5": Layout(
        "meadow", [(-6, -4), (-3.5, -7), (3.5, -7), (6, -4), *circle(0, 19, 13, 13, -62, 304)],
        cover=ring("menhir", 0, 19, 10.9, 4, 45),
        landmarks=[*ring("dolmen", 0, 19, 15.2, 7, -30, 240), ("keep", 0, 46, 0), ("banner", -7.5, 4, 0),
                   ("banner", 7.5, 4, 0), ("banner", -7.5, -3, 0), ("banner", 7.5, -3, 0)],
        around=[("water", river(5.5, *circle(0, 19, 21, 12, -55, 290)))],
        floor=[("cobbles", trail(4, (0, -32), (0, 12))), ("cobbles", disc(0, 19, 8.6)), ("clover", disc(0, 19, 5.8)),
               ("cobbles", disc(0, 19, 3))]),
    "stage_2_1": Layout(
        "canyon", [(-4, -8), (4, -8), (7, -4), (7, 10), (12, 12), (12, 19), (7, 21), (7, 30), (12, 32), (12, 39),
                   (7, 41), (7, 48), (3, 52), (-3, 52), (-7, 48), (-7, 44), (-12, 42), (-12, 35), (-7, 33), (-7, 24),
                   (-12, 22), (-12, 15), (-7, 13), (-7, -4)],
        cover=[("sandbags", 7.2, 15.5, 90), ("sandbags", -7.2, 18.5, 90), ("sandbags", 7.2, 35.5, 90),
               ("sandbags", -7.2, 38.5, 90), ("cactus", -5.6, 6.5, 0), ("rock", 5.6, 26, 0), ("barrel", -5.4, 47, 0)],
        landmarks=[("watchtower", 11, 25.5, 0), ("watchtower", -11, 28.5, 0), ("water_tower", -10.5, 6, 0),
                   ("saloon", 0, 60, 0), ("ribs", 10.5, 3, 30)],
        around=[("mesa", rectangle(-7, 56, 7, 66))],
        floor=[("track", ragged(trail(4, (0, -32), (1, 5), (-1, 17), (1, 36), (0, 49)), 0.5))],
        marks=[("skull", 3.6, 7, 30), ("skull", -3.8, 30, -40)]),
    "stage_2_2": Layout(
        "canyon", mirrored([(5, -8), (8, -4), (9, 6), (13, 14), (13, 42), (9, 46)]),
        cover=[("sandbags", -5.4, 21, 0), ("sandbags", 5.4, 21, 0), ("sandbags", -11, 35, 0), ("sandbags", 0, 35, 0),
               ("sandbags", 11, 35, 0), ("crate", -10.6, 42, 20), ("barrel", 11, 41.6, 0), ("cactus", 7.4, 7, 0),
               ("rock", -9.4, 11.5, 40)],
        landmarks=[("watchtower", -11, 49, 0), ("watchtower", 11, 49, 0), *row("tent", (-5.5, 49.5), (5.5, 49.5), 3),
                   ("banner", -15, 35, 0), ("banner", 15, 35, 0), ("ribs", -13, 2, -20), ("wagon", 12.5, 1, 30)],
        around=[("ledge", rectangle(-14, 46, 14, 54))],
        floor=[("hardpan", ragged(rectangle(-12.5, 33, 12.5, 45.4))), ("track", patch(3, 10, 2.8)),
               ("track", patch(-5, 15, 2.4)), ("track", patch(-1, 27, 3)), ("track", patch(8.5, 28, 2.4))],
        marks=[("crater", 3, 10, 0), ("crater", -5, 15, 50), ("crater", -1, 27, 90), ("crater", 8.5, 28, 20),
               ("crater", -9, 26, 20), ("skull", 9, 16, 20)]),
    "stage_2_3": Layout(
        "canyon", mirrored([(3, -9), (9, -3), (13, 6), (13, 11), (8, 21), (3, 25)]),
        cover=[("mine_cart", -4.6, 11, 90), ("rock", 5.4, 12, 0), ("barrel", 11.2, 8.5, 0), ("crate", -6, 20.4, 30)],
        landmarks=[("mine", 0, 27, 0), ("water_tower", 12, 20, 0), ("palm", -14, 16, 0), ("palm", -11, 22, 120),
                   ("palm", -15.5, 3, 200), ("palm", 13, -3, 60), ("wagon", -11, -6, -40)],
        around=[("oasis", patch(-18.5, 11, 7.5)), ("water", patch(-19.5, 10.5, 4.5))],
        floor=[("hardpan", patch(0, 9, 7.5)), ("track", trail(4, (0, 17), (0, 27)))],
        marks=[*row("rails", (0, 26), (0, 14), 4), *row("rails", (-10, 11), (-2, 11), 3, 90), ("skull", 7, 1, -20)]),
    "stage_2_4": Layout(
        "mesa", [(-5, -13), (4, -14), (11, -9), (14, 0), (12, 10), (6, 16), (-3, 17), (-11, 12), (-14, 2), (-12, -8)],
        cover=[("sandbags", -5.6, 5.6, -45), ("sandbags", 5.6, 5.6, 45), ("sandbags", -5.6, -5.6, 45),
               ("sandbags", 5.6, -5.6, -45), ("cactus", -10.4, 10.2, 0), ("barrel", 10, -8, 0)],
        landmarks=[("watchtower", 5, 27, 0), ("saloon", -5, 31, -10), ("tent", 24, 6, 30), ("ribs", -23, -3, 40)],
        around=[("butte", patch(0, 31, 9.5)), ("butte", patch(27, 2, 7.5)), ("butte", patch(-27, 0, 7.5)),
                ("butte", patch(0, -27, 7.5)), ("bridge", rectangle(-2, -22, 2, 24)),
                ("bridge", rectangle(-22, -2, 22, 2))],
        floor=[("hardpan", disc(0, 0, 6.6)), ("track", patch(0, 0, 3.2))],
        marks=[("skull", -3, 11, 15), ("crater", 8.6, 9, 0)]),
    "stage_2_5": Layout(
        "canyon", mirrored([(4, -7), (6, -4), (6, 6), (14, 13), (14, 27), (6, 35)]),
        cover=[("rock", -5.4, 20, 0), ("rock", 5.4, 20, 130), ("barrel", 12.4, 14.4, 0), ("crate", -12, 26, 45)],
        landmarks=[("mine", 0, 37, 0), ("derrick", -13.5, 34, 0), ("derrick", 13.5, 34, 0), ("ribs", -11, 3, 50),
                   ("water_tower", 10.5, 3, 0), ("banner", -5.5, 37.5, 0), ("banner", 5.5, 37.5, 0)],
        around=[],
        floor=[("track", trail(4, (0, -32), (0, 37))), ("track", disc(0, 20.5, 10.6)), ("hardpan", disc(0, 20.5, 8))],
        marks=[*row("rails", (0, 36), (0, 32), 2), ("crater", -3, 15, 0), ("crater", 4, 25.5, 60),
               ("skull", -10.5, 15, 30), ("skull", 9.6, 28, -30)]),
    "stage_3_1": Layout(
        "harbour", [(-6, -8), (6, -8), (8, -6), (8, 24), (14, 24), (14, 40), (8, 40), (8, 60), (6, 62), (-12, 62),
                    (-14, 60), (-14, 46), (-8, 46), (-8, 24), (-14, 24), (-14, 10), (-8, 10), (-8, -6)],
        cover=[("tent", -11.6, 21.4, 0), ("stove", -9, 16, 0), ("tent", 11.6, 37.4, 0), ("stove", 9, 31, 0),
               ("tent", -11, 59.2, 0), ("stove", -7, 53, 0), ("container", 6.4, 15, 90), ("container", -6.4, 34, 90),
               ("crate", 6.4, 49, 10), ("barrel", 6.6, 52, 0)],
        landmarks=[("warehouse", -15, 33, 0), ("warehouse", -1, 69, 0), ("stack", -13, 3, 90), ("tug", 14.5, 9, 0),
                   ("tug", 15, 52, 170), ("snowman", -11, -5, -20), ("tank", -19.5, 16, 0), ("lamp", -9.4, 26, 0),
                   ("lamp", -9.4, 44, 0), ("lamp", -9.4, 8, 0)],
        around=[("snow", rectangle(-60, -60, 4, 120))],
        floor=[("asphalt", rectangle(-2, -60, 2, 66)), ("frost", patch(-9.6, 16.5, 3.6)),
               ("frost", patch(9.6, 31, 3.6)),
               ("frost", patch(-8, 53.5, 4.4))],
        marks=[*row("dash", (0, -26), (0, 58), 22), *row("grate", (-3, 5), (-3, 41), 3),
               *row("grate", (3, 23), (3, 55), 2)]),
    "stage_3_2": Layout(
        "harbour", mirrored([(6, -16), (6, -10), (10, -6), (16, -6), (16, 6), (10, 6), (6, 10), (6, 22)]),
        cover=[("barrier", -6.6, 6.6, -45), ("barrier", 6.6, 6.6, 45), ("barrel", -6.8, -6.8, 0),
               ("crate", 6.6, -6.6, 45), ("barrel", 4.6, 20.4, 0)],
        landmarks=[("tug", 11.5, 16, 10), ("tug", -13, -13, 100), ("submarine", -11.5, 20, 0),
                   ("lighthouse", 14, -16, 0), ("warehouse", 0, 33, 0), ("stack", -10, 37, 0), ("tank", 10, 33, 0)],
        around=[("snow", ragged(rectangle(-6, 22, 40, 80), 0.8)), ("snow", patch(14, -16, 4)),
                ("snow", ragged(rectangle(-40, 32, 0, 80), 0.8))],
        floor=[("asphalt", disc(0, 0, 6.2))],
        marks=[("helipad", 0, 0, 0), ("chevron", 0, 10, 180), ("chevron", 0, 12.5, 180), ("chevron", 11, 0, -90),
               ("chevron", -9, 0, 90), ("chevron", 0, -10, 0), ("chevron", 0, -12.5, 0), ("grate", -13, 1, 0),
               ("grate", -1, 17, 0)]),
    "stage_3_3": Layout(
        "floe", [(-4, -9), (5, -8), (11, -2), (12, 7), (13, 16), (7, 24), (-2, 26), (-10, 21), (-13, 11), (-11, -2)],
        cover=[("ice_block", -4.6, 9, 20), ("ice_block", 4.6, 14, 70), ("snowman", -7.6, 20, -15),
               ("crate", 9.4, -0.6, 35)],
        landmarks=[("tug", 17.5, 8, -8), ("lighthouse", -8, 33, 0), ("igloo", 4, 33, 10), ("igloo", -20, 3, -40),
                   ("penguin", 0, 30.5, 0), ("penguin", -1.6, 31, 30), ("penguin", -17, 6.5, -40),
                   ("penguin", 6, -14, 10), ("penguin", 7.6, -14.6, -30)],
        around=[("snow", patch(-2, 41, 12.5)), ("snow", patch(-23, 4, 7.5)), ("snow", patch(8, -19, 6.5))],
        floor=[("frost", patch(-7, 18, 3.6)), ("frost", patch(8, 2, 3))],
        marks=[("crack", 1, 5, 20), ("crack", -8, 5, 100), ("crack", 1, 20, -50), ("crack", 8, 10, 160)]),
    "stage_3_4": Layout(
        "harbour", mirrored([(8, -8), (10, -6), (10, 6), (4, 8), (4, 18), (10, 20), (10, 32), (4, 34), (4, 44),
                             (12, 46), (12, 58), (10, 60)]),
        cover=[("crate", -8, 3.6, 15), ("barrel", 8.4, -4.6, 0), ("barrier", -7.4, 24, 0), ("barrier", 7.4, 24, 0),
               ("barrier", -9.4, 50, 0), ("barrier", 9.4, 50, 0), ("container", 0, 58.4, 0)],
        landmarks=[("tug", -10.5, 13, 90), ("submarine", 16, 30, 0), ("tug", -11, 39, -90), ("crane", -9, 65, 0),
                   ("lighthouse", 10, 65, 0), ("stack", 1, 65, 0), ("warehouse", -9, -17, 0), ("tank", 8, -14, 0),
                   ("lamp", 11.4, -9.6, 0)],
        around=[("snow", ragged(rectangle(-60, -60, 60, -7), 0.8)), ("snow", ragged(rectangle(-60, 59, 60, 120), 0.8))],
        floor=[("planks", rectangle(-4, 8, 4, 18)), ("planks", rectangle(-4, 34, 4, 44)),
               ("asphalt", disc(0, 52, 5))],
        marks=[("chevron", 0, 3.5, 0), ("chevron", 0, 6, 0), ("chevron", 0, 29.5, 0), ("chevron", 0, 32, 0),
               ("star", 0, 52, 0), ("grate", -5, -3, 0), ("grate", 5, 29, 0), *row("board", (0, 9), (0, 17), 9),
               *row("board", (0, 35), (0, 43), 9)]),
    "stage_3_5": Layout(
        "harbour", mirrored([(4, -8), (6, -6), (6, 6), (10, 6), (14, 10), (14, 32), (10, 36)]),
        cover=[("container", -12.4, 21, 90), ("container", 12.4, 21, 90), ("barrier", -5, 14, 0),
               ("barrier", 5, 14, 0), ("barrel", -11, 32.4, 0), ("crate", 11, 32.2, 45)],
        landmarks=[("submarine", 0, 41, 90), ("crane", -18, 30, -60), ("crane", 18, 30, 60), ("stack", -11.5, 1, 0),
                   ("tank", 11, 1, 0), ("warehouse", 13, -11, 0), ("radar", -11, -8, 0), ("stack", 18, 17, 90),
                   ("tank", -18.5, 16, 0), ("lamp", -15.4, 10, 0), ("lamp", 15.4, 10, 0)],
        around=[("snow", ragged(rectangle(-60, -60, 60, 34), 0.8))],
        floor=[("asphalt", rectangle(-2, -60, 2, 16)), ("asphalt", disc(0, 23, 8.6))],
        marks=[*row("dash", (0, -26), (0, 14), 11), ("star", 0, 23, 0), ("grate", -9, 29, 0), ("grate", 9, 15, 0)]),
    "stage_endless": Layout(
        "volcano", circle(0, 2, 14.5, 20, 9),
        cover=ring("pillar", 0, 2, 12.9, 4, 45),
        landmarks=[*ring("brazier", 0, 2, 16.6, 8, 22.5), *ring("gate", 0, 2, 21, 3, 0, 180),
                   *ring("banner", 0, 2, 25, 12, 15), *ring("column", 0, 2, 28.2, 14, -27, 234)],
        around=[("basalt", rectangle(-2, -22, 2, 24)), ("basalt", rectangle(-22, 0, 22, 4))],
        floor=[("inlay", disc(0, 2, 11.4)), ("flagstones", disc(0, 2, 8.8)), ("inlay", disc(0, 2, 4.6))],
        marks=[("star", 0, 2, 0), ("crack", -6, 7, 40), ("crack", 6, -3, 150), ("crack", 5, 9, -70),
               ("skull", -7, -5, 30), ("skull", 9, 7, -30)]),
}
