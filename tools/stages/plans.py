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

# An enemy is equally tough wherever it stands, so each group of stages has kinds of its own, and last group's serve as fodder.
PLANS = {
    # The meadow: fists, bats, pistols and giants.
    "stage_1_1": [
        Chests([(6, 34)]),
        Recruits([(1, (6, 5)), (1, (-6, 8)), (3, (0, 19)), (2, (0, 22)), (2, (0, 25)), (2, (0, 30)), (2, (-7, 25))]),
        Zone("Lane", 16, [(FIST, 3, (0, 28))]),
        Zone("Yard", 23, [(FIST, 2, (-5, 33)), (FIST, 2, (5, 31))]),
        Zone("BarnDoor", 26, [(BAT, 1, (-2, 36))]),
        Container("Barn", FIST, 3, (1, 36), 11),
        Stream("Fields", 23, 5, [
            (FIST, 1, (-8, 33)), (FIST, 3, (8, 26)), (FIST, 4, (-8, 26)), (BAT, 1, (0, 19)), (FIST, 5, (8, 24)), (BAT, 2, (-8, 24)),
            (FIST, 7, (0, 19))]),
    ],
    "stage_1_2": [
        Recruits([(2, (-7, 4)), (2, (7, 4)), (2, (8, -5))]),
        Drops(4, 14, 24),
        Wave("North", (0, 17), 12, {FIST: 30}),
        Wave("West", (-9, 12), 14, {FIST: 30, BAT: 18}),
        Wave("East", (9, 12), 15, {FIST: 30, BAT: 34}),
        Wave("Stragglers", (0, -9), 12, {FIST: 56, BAT: 12}),
        Wave("Giant", (0, 17), 16, {FIST: 30, BAT: 36, GIANT: 5}),
    ],
    "stage_1_3": [
        Chests([(-5, 51)]),
        Recruits([(1, (-5.8, 5)), (1, (5.8, 3)), (4, (-3, 23)), (4, (4, 23)), (3, (0, 36)), (2, (6, 50))]),
        Recruits([(1, (0, 27))], special=True),
        Zone("Lookout", 4, [(BAT, 2, (0, 20))]),
        Stream("Ambush", 21, 2, [
            (FIST, 6, (-9, 29)), (FIST, 6, (9, 29)), (BAT, 4, (-10, 21)), (BAT, 4, (10, 21)), (FIST, 9, (0, 10)), (BAT, 6, (0, 36)),
            (FIST, 6, (-9, 29)), (FIST, 6, (9, 29))]),
        Zone("Camp", 36, [(BAT, 6, (0, 45)), (PISTOL, 5, (-1, 51)), (GIANT, 1, (4, 46))]),
        Stream("Patrols", 36, 5.2, [
            (FIST, 6, (-8, 49)), (BAT, 9, (0, 29)), (PISTOL, 7, (-5, 52)), (FIST, 18, (0, 29)), (BAT, 11, (3, 52)), (PISTOL, 8, (0, 29)),
            (BAT, 12, (-8, 49)), (FIST, 18, (3, 52)), (PISTOL, 9, (-5, 52)), (BAT, 14, (0, 29)), (GIANT, 3, (0, 29))]),
    ],
    "stage_1_4": [
        Chests([(0, 21)]),
        Recruits([(2, (-7, 6)), (2, (7, 6)), (2, (6, 17))]),
        Patrol([(7, 3), (7, 12), (0, 19), (-7, 12), (-7, 3), (0, -4)]),
        Container("Track", PLODDER, 3, (-6, 14), EVERYWHERE),
        Stream("BigTop", AT_ONCE, 4.7, [
            (WANDERER, 3, (7, 13)), (SPRINTER, 2, (0, 21)), (WANDERER, 3, (-7, 3)), (PLODDER, 2, (0, 21)), (WANDERER, 3, (7, 3)),
            (SPRINTER, 3, (-7, 11)), (WANDERER, 3, (0, 21))]),
    ],
    "stage_1_5": [
        Recruits([(4, (0, 19)), (4, (-9, 19)), (4, (9, 19)), (3, (-7, 11))]),
        Recruits([(1, (7, 11))], special=True),
        Drops(3, 12, 10, radius=24),
        Zone("Boss", 11, [("Boss_Hand", 1, (0, 27)), (BAT, 2, (-4, 26)), (BAT, 2, (4, 26))]),
        Stream("Escorts", 11, 6.8, [
            (FIST, 4, (0, 30)), (FIST, 8, (-10, 22)), (PISTOL, 5, (10, 22)), (BAT, 7, (0, 30)), (FIST, 12, (10, 17)), (BAT, 8, (-10, 17)),
            (PISTOL, 6, (0, 30)), (BAT, 8, (0, 8)), (FIST, 14, (0, 30)), (GIANT, 2, (0, 30))]),
    ],
    # The canyon: rifles, shotguns, grenades, mortars and chainsaws.
    "stage_2_1": [
        Chests([(4, 47)]),
        Recruits([(2, (-5.5, 3)), (3, (6, 6)), (3, (0, 17)), (5, (-2, 28)), (4, (0, 36)), (3, (-4, 46))]),
        Recruits([(1, (2, 25))], special=True),
        Zone("FirstNests", 8, [(RIFLE, 3, (9.5, 15)), (RIFLE, 3, (-9.5, 18)), (BAT, 6, (0, 22))]),
        Stream("FirstRelief", 8, 4, [(BAT, 4, (0, 30)), (PISTOL, 5, (10, 15)), (RIFLE, 4, (-10, 18)), (BAT, 10, (0, 32))]),
        Zone("SecondNests", 27, [(RIFLE, 4, (9.5, 35)), (RIFLE, 4, (-9.5, 38)), (BAT, 8, (0, 42))]),
        Zone("DeadEnd", 36, [(SHOTGUN, 4, (-1, 49))]),
        Container("Hideout", BAT, 10, (0, 50), 16),
        Stream("SecondRelief", 36, 4.5, [
            (PISTOL, 4, (-10, 39)), (RIFLE, 5, (10, 36)), (BAT, 14, (0, 50)), (RIFLE, 5, (-10, 39)), (RIFLE, 5, (10, 36)), (BAT, 16, (0, 22)),
            (SHOTGUN, 6, (0, 50)), (RIFLE, 6, (-10, 39)), (BAT, 16, (0, 50)), (RIFLE, 6, (10, 36)), (BAT, 18, (0, 22)),
            (SHOTGUN, 7, (0, 22))]),
    ],
    "stage_2_2": [
        Chests([(0, 43)]),
        Recruits([(3, (-6.5, 5)), (2, (6, 11)), (4, (-6, 16)), (5, (-1, 29)), (5, (8, 29)), (5, (-9, 31))]),
        Recruits([(1, (0, 17))], special=True),
        Zone("Grenadiers", 9, [(GRENADE, 3, (-6, 24)), (GRENADE, 3, (6, 24)), (BAT, 9, (0, 22))]),
        Zone("Mortars", 20, [(MORTAR, 2, (-9, 38)), (MORTAR, 2, (0, 38)), (MORTAR, 2, (9, 38))]),
        Zone("Rearguard", 26, [(RIFLE, 3, (-5, 43)), (RIFLE, 3, (5, 43))]),
        Stream("Charge", 20, 5, [
            (BAT, 5, (-5, 37)), (CHAINSAW, 3, (5, 37)), (BAT, 14, (0, 44)), (MORTAR, 4, (-9, 43)), (CHAINSAW, 6, (8, 43)), (MORTAR, 4, (0, 14)),
            (BAT, 16, (-9, 18)), (GRENADE, 7, (9, 18)), (CHAINSAW, 7, (0, 44)), (MORTAR, 4, (9, 43)), (GRENADE, 7, (-9, 43)),
            (BAT, 18, (0, 44)), (MORTAR, 3, (-9, 18)), (CHAINSAW, 8, (0, 14))]),
    ],
    "stage_2_3": [
        Chests([(-9, 6), (9, 6)]),
        Recruits([(2, (6, 2)), (2, (-6, 2)), (3, (0, 18))]),
        Patrol([(0, 21), (9, 10), (6, 0), (0, -6), (-7, 1), (-10, 9)]),
        Container("Rails", RUNNER, 3, (0, 16), EVERYWHERE),
        Stream("Mine", AT_ONCE, 4.7, [
            (DAWDLER, 2, (-9, 12)), (SPRINTER, 3, (0, 22)), (RUNNER, 3, (0, -6)), (DAWDLER, 2, (9, 12)), (SPRINTER, 3, (-9, 12)),
            (RUNNER, 3, (0, 22)), (SPRINTER, 3, (0, -6))]),
    ],
    "stage_2_4": [
        Recruits([(6, (-8, 1)), (6, (8, 1))]),
        Drops(3, 26, 40),
        Wave("North", (0, 14), 14, {BAT: 36, RIFLE: 12}),
        Wave("East", (11, 1), 16, {BAT: 30, CHAINSAW: 18, SHOTGUN: 10}),
        Wave("West", (-11, 1), 18, {CHAINSAW: 36, RIFLE: 20, GRENADE: 16}),
        Wave("South", (0, -11), 20, {CHAINSAW: 40, SHOTGUN: 26, MORTAR: 6, GIANT: 10}),
        Wave("LastPush", (0, 14), 16, {CHAINSAW: 54, RIFLE: 26, GRENADE: 16, GIANT: 22}),
    ],
    "stage_2_5": [
        Recruits([(5, (0, 19)), (5, (-9, 14)), (5, (9, 14)), (4, (-10, 25)), (4, (10, 25))]),
        Recruits([(1, (0, 22))], special=True),
        Drops(3, 12, 10, radius=24),
        Zone("Boss", 12, [("Boss_Grenade", 1, (0, 28)), (BAT, 5, (-5, 27)), (BAT, 5, (5, 27))]),
        Stream("Miners", 12, 6.6, [
            (CHAINSAW, 3, (0, 33)), (RIFLE, 5, (-11, 21)), (RIFLE, 5, (11, 21)), (BAT, 16, (0, 33)), (CHAINSAW, 7, (0, 33)),
            (GRENADE, 6, (-11, 21)), (SHOTGUN, 7, (11, 21)), (CHAINSAW, 8, (0, 33)), (BAT, 16, (0, 8)), (RIFLE, 7, (-11, 21)),
            (BAT, 18, (11, 21)), (CHAINSAW, 10, (0, 33))]),
    ],
    # The frozen harbour: katanas, uzis, snipers and rockets.
    "stage_3_1": [
        Chests([(-11.5, 18), (11.5, 34)]),
        Recruits([(4, (6.5, 5)), (4, (-6.5, 5)), (6, (2, 24)), (7, (0, 43)), (7, (5, 50))]),
        Recruits([(1, (3, 17)), (1, (-2, 34))], special=True),
        Zone("FirstCamp", 9, [(CHAINSAW, 8, (-6, 19)), (UZI, 5, (-11, 13))]),
        Zone("SecondCamp", 24, [(CHAINSAW, 8, (5, 33)), (UZI, 6, (11, 28)), (KATANA, 7, (4, 38))]),
        Zone("ThirdCamp", 43, [(GIANT, 4, (-3, 53)), (ROCKET, 4, (-11, 54)), (KATANA, 8, (2, 56)), (UZI, 6, (-4, 59))]),
        Stream("Alarm", 43, 5, [
            (KATANA, 3, (-11, 56)), (KATANA, 8, (5, 34)), (CHAINSAW, 10, (0, 60)), (UZI, 9, (5, 34)), (KATANA, 11, (-11, 50)),
            (UZI, 9, (0, 60)), (ROCKET, 5, (5, 34)), (KATANA, 13, (0, 60)), (CHAINSAW, 12, (5, 34)), (UZI, 10, (-11, 50)),
            (KATANA, 14, (0, 60)), (GIANT, 7, (0, 34))]),
    ],
    "stage_3_2": [
        Recruits([(7, (-9, 1)), (8, (9, 1))]),
        Drops(2.5, 32, 48),
        Wave("Shore", (0, 18), 15, {KATANA: 28, UZI: 12}),
        Wave("WestArm", (-13, 0), 18, {KATANA: 26, CHAINSAW: 28, UZI: 16}),
        Wave("EastArm", (13, 0), 20, {KATANA: 50, UZI: 24, ROCKET: 14, GIANT: 10}),
        Wave("SouthArm", (0, -13), 22, {KATANA: 68, ROCKET: 18, SNIPER: 20, GIANT: 24}),
    ],
    "stage_3_3": [
        Chests([(-7, 0), (7, 4), (0, 20)]),
        Recruits([(3, (-7, 5)), (3, (8, 12)), (3, (-7, 15))]),
        Patrol([(-8, 5), (-8, 13), (0, 11), (8, 10), (8, 18), (2, 19), (-1, 4)]),
        Container("Tug", RUNNER, 4, (10, 10), EVERYWHERE),
        Stream("Shores", AT_ONCE, 4.7, [
            (SPRINTER, 4, (0, 23)), (DAWDLER, 4, (-9, 12)), (WANDERER, 5, (10, 10)), (RUNNER, 4, (-4, 21)), (PLODDER, 4, (0, -6)),
            (DAWDLER, 4, (10, 10)), (SPRINTER, 4, (0, 23))]),
    ],
    "stage_3_4": [
        Chests([(7, 57)]),
        Recruits([(4, (-6.5, 2)), (4, (6.5, 2)), (5, (-5, 30)), (5, (5, 30)), (6, (0, 41)), (6, (-9, 48))]),
        Recruits([(1, (0, 17)), (1, (0, 35))], special=True),
        Zone("FirstBridge", 9, [(SNIPER, 3, (-7, 25)), (SNIPER, 3, (7, 25)), (KATANA, 10, (0, 22)), (UZI, 5, (0, 27))]),
        Stream("Sentries", 9, 4, [(KATANA, 3, (0, 40)), (KATANA, 8, (0, 40)), (SNIPER, 5, (0, 40)), (KATANA, 10, (0, 40))]),
        Zone("SecondBridge", 35, [(SNIPER, 4, (-8, 53)), (SNIPER, 4, (8, 52)), (KATANA, 12, (0, 49))]),
        Zone("Battery", 42, [(ROCKET, 6, (0, 55)), (GIANT, 4, (-6, 56))]),
        Stream("Reserve", 42, 4.8, [
            (UZI, 5, (-9, 57)), (KATANA, 10, (9, 56)), (SNIPER, 6, (-9, 57)), (KATANA, 14, (0, 27)), (GIANT, 7, (9, 56)),
            (SNIPER, 7, (0, 29)), (KATANA, 15, (-9, 57)), (ROCKET, 6, (9, 56)), (UZI, 10, (0, 29)), (KATANA, 15, (9, 56)),
            (GIANT, 8, (0, 29))]),
    ],
    "stage_3_5": [
        Recruits([(7, (-8, 10)), (7, (8, 10)), (4, (0, 20)), (6, (-10, 27)), (6, (10, 27))]),
        Recruits([(2, (0, 17))], special=True),
        Drops(3, 12, 10, radius=24),
        Zone("Boss", 14, [
            ("Boss_Shotgun", 1, (0, 30)), (KATANA, 4, (-5, 28)), (KATANA, 4, (5, 28)), (ROCKET, 2, (-7, 34)), (ROCKET, 2, (7, 34))]),
        Stream("Crew", 14, 7.4, [
            (UZI, 2, (-9, 22)), (KATANA, 6, (9, 22)), (UZI, 6, (-9, 22)), (KATANA, 8, (9, 22)), (SNIPER, 6, (0, 34)), (KATANA, 11, (-9, 22)),
            (ROCKET, 5, (0, 34)), (UZI, 9, (9, 22)), (KATANA, 12, (0, 8)), (SNIPER, 6, (-9, 22)), (KATANA, 12, (9, 22)),
            (GIANT, 8, (0, 34))]),
    ],
    # It opens after the meadow, so it begins with the meadow's kinds and ends with the harbour's.
    "stage_endless": [
        Recruits([(4, (-7, 2)), (4, (7, 2))]),
        Drops(3, 40, 40, radius=8),
        Wave("North", (0, 13), 6, {FIST: 18, BAT: 12}),
        Wave("East", (11, 2), 8, {BAT: 20, PISTOL: 10, GIANT: 3}),
        Wave("West", (-11, 2), 9, {BAT: 10, CHAINSAW: 12, RIFLE: 8, SHOTGUN: 5, GRENADE: 4}),
        Wave("South", (0, -9), 10, {KATANA: 16, UZI: 8, SNIPER: 3, MORTAR: 3, ROCKET: 3}),
        Wave("Champion", (0, 13), 10, {KATANA: 12, GIANT: 6, "Boss_Grenade": 1}),
    ],
}
