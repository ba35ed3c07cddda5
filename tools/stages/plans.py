"""Who stands where in each stage. docs/stages.md tells the idea behind each plan."""

from pieces import Chests, Container, Drops, Patrol, Recruits, Stream, Wave, Zone

FIST, GIANT = "Enemy_Hand", "Enemy_Hand_Big"
BAT, CHAINSAW, KATANA = "Enemy_Melee_Bat", "Enemy_Melee_Chainsaw", "Enemy_Melee_Katana"
PISTOL, RIFLE, UZI, SHOTGUN, SNIPER = "Enemy_Pistol", "Enemy_Rifle", "Enemy_Uzi", "Enemy_Shotgun", "Enemy_Sniper"
GRENADE, MORTAR, ROCKET = "Enemy_Grenade", "Enemy_Mortar", "Enemy_RPG"
SPRINTER, PLODDER, RUNNER, WANDERER, DAWDLER = "Bonus_AutoFlee", "Bonus_Base_00", "Bonus_Base_01", "Bonus_Random_00", "Bonus_Random_01"

# A container with this reach, and a stream with this line, open as play begins.
EVERYWHERE = 40
AT_ONCE = -8

PLANS = {
    "stage_1_1": [
        Chests([(6, 34)]),
        Recruits([(1, (5.5, 5)), (1, (-5.5, 4)), (1, (0, 12)), (1, (-4, 17)), (1, (4, 22)), (1, (-6, 25))]),
        Zone("Lane", 7, [(FIST, 5, (0, 19))]),
        Zone("Yard", 16, [(FIST, 4, (-4, 29)), (BAT, 3, (4, 29))]),
        Zone("BarnDoor", 22, [(BAT, 2, (-2, 35))]),
        Container("Barn", FIST, 6, (1, 36), 16),
        Stream("Fields", 22, 3.2, [
            (FIST, 3, (-8, 33)), (FIST, 5, (8, 31)), (FIST, 6, (-8, 33)), (BAT, 4, (1, 37)), (FIST, 7, (0, 14)), (FIST, 9, (1, 37))]),
    ],
    "stage_1_2": [
        Recruits([(1, (0, 12)), (1, (-6, 4)), (1, (6, 4))]),
        Drops(5, 8, 10),
        Wave("North", (0, 17), 5, {FIST: 14}),
        Wave("West", (-9, 12), 6, {FIST: 14, BAT: 6}),
        Wave("East", (9, 12), 7, {FIST: 14, BAT: 12}),
        Wave("Giant", (0, 17), 8, {FIST: 16, BAT: 12, GIANT: 3}),
    ],
    "stage_1_3": [
        Chests([(-5, 51)]),
        Recruits([(1, (-5.5, 5)), (1, (5.5, 3)), (2, (-3, 23)), (2, (4, 23)), (2, (0, 36))]),
        Recruits([(1, (0, 27))], special=True),
        Zone("Lookout", 4, [(BAT, 3, (0, 16))]),
        Stream("Ambush", 21, 0.8, [
            (FIST, 6, (-9, 29)), (FIST, 6, (9, 29)), (BAT, 5, (-10, 21)), (BAT, 5, (10, 21)), (FIST, 8, (0, 10)), (BAT, 6, (0, 36))]),
        Zone("Camp", 36, [(BAT, 7, (0, 45)), (PISTOL, 5, (-1, 51)), (GIANT, 1, (4, 46))]),
        Stream("Patrols", 36, 3.4, [
            (FIST, 5, (-8, 49)), (BAT, 6, (0, 29)), (PISTOL, 4, (-5, 52)), (FIST, 10, (0, 29)), (BAT, 6, (3, 52)), (GIANT, 2, (0, 29))]),
    ],
    "stage_1_4": [
        Chests([(0, 15)]),
        Recruits([(1, (4, 13)), (1, (-7, 6)), (1, (7, 6)), (1, (0, 19))]),
        Patrol([(7, 3), (7, 12), (0, 19), (-7, 12), (-7, 3), (0, -4)]),
        Container("Track", PLODDER, 3, (-6, 14), EVERYWHERE),
        Stream("BigTop", AT_ONCE, 4.4, [
            (WANDERER, 3, (7, 13)), (SPRINTER, 2, (0, 21)), (PLODDER, 2, (0, 21)), (WANDERER, 3, (-7, 11)), (SPRINTER, 2, (7, 11)),
            (WANDERER, 4, (0, 21))]),
    ],
    "stage_1_5": [
        Recruits([(1, (-5, 4)), (1, (5, 4)), (2, (0, 12)), (2, (-9, 19)), (2, (9, 19))]),
        Recruits([(1, (0, 18))], special=True),
        Zone("Boss", 11, [("Boss_Hand", 1, (0, 26)), (BAT, 3, (-4, 24)), (BAT, 3, (4, 24))]),
        Stream("Escorts", 11, 3.6, [
            (FIST, 5, (0, 30)), (FIST, 7, (-10, 22)), (PISTOL, 4, (10, 22)), (BAT, 6, (0, 30)), (FIST, 8, (10, 17)), (BAT, 6, (-10, 17)),
            (GIANT, 2, (0, 30))]),
    ],
    "stage_2_1": [
        Chests([(4, 47)]),
        Recruits([(1, (-5.5, 3)), (2, (6, 6)), (3, (-2, 27)), (2, (0, 37))]),
        Recruits([(1, (2, 24))], special=True),
        Zone("FirstNests", 8, [(RIFLE, 4, (9.5, 15)), (RIFLE, 4, (-9.5, 18)), (BAT, 8, (0, 20))]),
        Zone("SecondNests", 27, [(RIFLE, 4, (9.5, 35)), (UZI, 4, (-9.5, 38)), (BAT, 8, (0, 42))]),
        Zone("DeadEnd", 36, [(SHOTGUN, 4, (-1, 49))]),
        Container("Hideout", BAT, 10, (0, 50), 16),
        Stream("Relief", 27, 3, [
            (PISTOL, 4, (-10, 39)), (UZI, 4, (10, 36)), (BAT, 9, (0, 50)), (RIFLE, 4, (-10, 39)), (RIFLE, 4, (10, 36)), (BAT, 10, (0, 22)),
            (SHOTGUN, 5, (0, 50)), (GIANT, 3, (0, 22))]),
    ],
    "stage_2_2": [
        Chests([(0, 43)]),
        Recruits([(2, (-6.5, 5)), (1, (4, 11)), (2, (-5, 15)), (2, (-1, 28)), (2, (8, 28))]),
        Recruits([(1, (0, 17))], special=True),
        Zone("Grenadiers", 9, [(GRENADE, 3, (-6, 24)), (GRENADE, 3, (6, 24)), (BAT, 9, (0, 22))]),
        Zone("Mortars", 20, [(MORTAR, 2, (-9, 38)), (MORTAR, 3, (0, 38)), (MORTAR, 2, (9, 38))]),
        Zone("Rearguard", 26, [(RIFLE, 3, (-5, 43)), (RIFLE, 3, (5, 43))]),
        Stream("Charge", 20, 2.8, [
            (KATANA, 4, (-5, 37)), (KATANA, 4, (5, 37)), (BAT, 12, (0, 44)), (MORTAR, 3, (-9, 43)), (KATANA, 7, (8, 43)), (MORTAR, 3, (0, 14)),
            (BAT, 12, (-9, 18)), (GRENADE, 4, (9, 18)), (GIANT, 3, (0, 44))]),
    ],
    "stage_2_3": [
        Chests([(-9, 6), (9, 6)]),
        Recruits([(2, (6, 3)), (1, (0, 13)), (1, (3, 18))]),
        Patrol([(0, 21), (9, 10), (6, 0), (0, -6), (-7, 1), (-10, 9)]),
        Container("Rails", RUNNER, 6, (0, 16), EVERYWHERE),
        Stream("Mine", AT_ONCE, 4.2, [
            (DAWDLER, 4, (-9, 12)), (SPRINTER, 4, (0, 22)), (RUNNER, 5, (0, 22)), (DAWDLER, 4, (9, 12)), (SPRINTER, 4, (0, -6)),
            (RUNNER, 6, (0, 22))]),
    ],
    "stage_2_4": [
        Recruits([(2, (-7, 1)), (2, (7, 1))]),
        Drops(4, 14, 14, radius=5),
        Wave("North", (0, 14), 6, {FIST: 12, BAT: 14, PISTOL: 5}),
        Wave("East", (11, 1), 7, {BAT: 16, KATANA: 10, UZI: 6}),
        Wave("West", (-11, 1), 8, {BAT: 14, CHAINSAW: 10, RIFLE: 7, GRENADE: 4}),
        Wave("South", (0, -11), 9, {BAT: 14, KATANA: 14, SHOTGUN: 8, GIANT: 7}),
    ],
    "stage_2_5": [
        Recruits([(1, (-5, 4)), (1, (5, 4)), (1, (3, 13)), (2, (-9, 14)), (2, (9, 14)), (2, (0, 21))]),
        Recruits([(1, (-3, 13))], special=True),
        Zone("Boss", 12, [("Boss_Grenade", 1, (0, 28)), (BAT, 5, (-5, 27)), (BAT, 5, (5, 27))]),
        Stream("Miners", 12, 3.4, [
            (CHAINSAW, 3, (0, 33)), (PISTOL, 7, (-11, 21)), (PISTOL, 7, (11, 21)), (BAT, 12, (0, 33)), (CHAINSAW, 6, (0, 33)),
            (KATANA, 7, (-11, 21)), (SHOTGUN, 5, (11, 21)), (CHAINSAW, 8, (0, 33))]),
    ],
    "stage_3_1": [
        Chests([(-11.5, 18), (11.5, 34)]),
        Recruits([(3, (6.5, 5)), (3, (0, 23)), (3, (0, 42))]),
        Recruits([(1, (1, 15)), (1, (-2, 34))], special=True),
        Zone("FirstCamp", 9, [(BAT, 12, (-6, 18)), (SHOTGUN, 5, (-11, 13))]),
        Zone("SecondCamp", 24, [(CHAINSAW, 8, (5, 33)), (UZI, 6, (11, 28)), (KATANA, 8, (4, 38))]),
        Zone("ThirdCamp", 43, [(GIANT, 4, (-3, 53)), (ROCKET, 4, (-11, 54)), (KATANA, 8, (2, 56)), (RIFLE, 6, (-4, 59))]),
        Stream("Alarm", 43, 2.8, [
            (BAT, 10, (-11, 56)), (KATANA, 10, (5, 34)), (CHAINSAW, 8, (0, 60)), (UZI, 8, (5, 34)), (SHOTGUN, 7, (-11, 50)),
            (KATANA, 12, (0, 60)), (ROCKET, 4, (5, 34)), (GIANT, 6, (0, 34))]),
    ],
    "stage_3_2": [
        Recruits([(2, (-7, 1)), (2, (7, 1))]),
        Drops(3.5, 18, 18, radius=6),
        Wave("Shore", (0, 18), 6, {BAT: 16, RIFLE: 8, KATANA: 12}),
        Wave("WestArm", (-13, 0), 7, {BAT: 14, CHAINSAW: 16, UZI: 10}),
        Wave("EastArm", (13, 0), 8, {KATANA: 20, SHOTGUN: 12, GRENADE: 6, GIANT: 6}),
        Wave("SouthArm", (0, -13), 10, {KATANA: 18, CHAINSAW: 16, ROCKET: 6, SNIPER: 5, GIANT: 12}),
    ],
    "stage_3_3": [
        Chests([(-7, 0), (7, 4), (0, 20)]),
        Recruits([(2, (-7, 5)), (1, (0, 13)), (1, (-7, 15))]),
        Patrol([(-8, 5), (-8, 13), (0, 11), (8, 10), (8, 18), (2, 19), (-1, 4)]),
        Container("Tug", RUNNER, 8, (10, 10), EVERYWHERE),
        Stream("Shores", AT_ONCE, 4, [
            (SPRINTER, 6, (0, 23)), (DAWDLER, 6, (-9, 12)), (RUNNER, 7, (10, 10)), (WANDERER, 8, (-4, 21)), (SPRINTER, 6, (0, -6)),
            (PLODDER, 8, (10, 10))]),
    ],
    "stage_3_4": [
        Chests([(7, 57)]),
        Recruits([(2, (-6, 3)), (2, (6.5, 3)), (2, (-3, 31)), (2, (3, 31)), (2, (0, 41))]),
        Recruits([(1, (0, 13)), (1, (0, 35))], special=True),
        Zone("FirstBridge", 9, [(SNIPER, 3, (-7, 26)), (SNIPER, 3, (7, 26)), (KATANA, 10, (0, 22)), (CHAINSAW, 6, (0, 27))]),
        Zone("SecondBridge", 35, [(SNIPER, 4, (-8, 52)), (SNIPER, 4, (8, 52)), (KATANA, 12, (0, 49))]),
        Zone("Battery", 42, [(ROCKET, 6, (0, 55)), (GIANT, 4, (-6, 56))]),
        Stream("Reserve", 35, 2.8, [
            (CHAINSAW, 7, (-9, 57)), (KATANA, 10, (9, 56)), (RIFLE, 8, (-9, 57)), (KATANA, 12, (0, 27)), (GIANT, 5, (9, 56)),
            (SNIPER, 5, (0, 29)), (CHAINSAW, 10, (-9, 57)), (GIANT, 7, (0, 29))]),
    ],
    "stage_3_5": [
        Recruits([(1, (-5, 4)), (1, (5, 4)), (2, (-7, 10)), (3, (7, 10)), (2, (-9, 27)), (2, (9, 27))]),
        Recruits([(2, (0, 13))], special=True),
        Zone("Boss", 14, [
            ("Boss_Shotgun", 1, (0, 30)), (KATANA, 6, (-5, 28)), (KATANA, 6, (5, 28)), (MORTAR, 2, (-7, 34)), (MORTAR, 2, (7, 34))]),
        Stream("Crew", 14, 3.4, [
            (BAT, 10, (-9, 22)), (KATANA, 9, (9, 22)), (UZI, 8, (-9, 22)), (CHAINSAW, 9, (9, 22)), (RIFLE, 8, (0, 34)), (KATANA, 12, (-9, 22)),
            (ROCKET, 5, (0, 34)), (CHAINSAW, 10, (9, 22)), (GIANT, 8, (0, 34))]),
    ],
    "stage_endless": [
        Recruits([(2, (-7, 2)), (1, (7, 2))]),
        Drops(4, 20, 14, radius=8),
        Wave("North", (0, 13), 5, {FIST: 14, BAT: 8}),
        Wave("East", (11, 2), 6, {BAT: 12, PISTOL: 6, KATANA: 6}),
        Wave("West", (-11, 2), 7, {FIST: 10, CHAINSAW: 7, RIFLE: 4, UZI: 4, GRENADE: 3}),
        Wave("South", (0, -9), 8, {KATANA: 10, SHOTGUN: 5, SNIPER: 3, MORTAR: 2, ROCKET: 2, GIANT: 5}),
        Wave("Champion", (0, 13), 8, {BAT: 12, KATANA: 8, "Boss_Grenade": 1}),
    ],
}
