"""Who stands where in each stage. docs/stages.md tells the idea behind each plan."""

from pieces import Chests, Container, Drops, Patrol, Recruits, Wave, Zone

FIST, GIANT = "Enemy_Hand", "Enemy_Hand_Big"
BAT, CHAINSAW, KATANA = "Enemy_Melee_Bat", "Enemy_Melee_Chainsaw", "Enemy_Melee_Katana"
PISTOL, RIFLE, UZI, SHOTGUN, SNIPER = "Enemy_Pistol", "Enemy_Rifle", "Enemy_Uzi", "Enemy_Shotgun", "Enemy_Sniper"
GRENADE, MORTAR, ROCKET = "Enemy_Grenade", "Enemy_Mortar", "Enemy_RPG"

# A container with this reach opens as play begins.
EVERYWHERE = 40

PLANS = {
    "stage_1_1": [
        Chests([(6, 34)]),
        Recruits([(1, (0, 4)), (1, (0, 6.5)), (1, (0, 9)), (1, (0, 11.5)), (2, (0, 20)), (2, (0, 25))]),
        Zone("Lane", 8, [(FIST, 4, (0, 21))]),
        Zone("Yard", 17, [(FIST, 3, (-5, 29)), (BAT, 2, (4, 29))]),
        Zone("BarnDoor", 24, [(BAT, 2, (-2, 35))]),
        Container("Barn", FIST, 6, (1, 36), 12),
    ],
    "stage_1_2": [
        Recruits([(2, (0, 5)), (1, (-4, 3)), (1, (4, 3))]),
        Drops(3, 12, 12),
        Wave("North", (0, 17), 4, {FIST: 8}),
        Wave("West", (-9, 6), 5, {FIST: 7, BAT: 2}),
        Wave("East", (9, 6), 5, {FIST: 6, BAT: 4}),
        Wave("Giant", (0, 17), 6, {FIST: 9, BAT: 3, GIANT: 1}),
    ],
    "stage_1_3": [
        Chests([(-5, 51)]),
        Recruits([(2, (0, 4)), (1, (0, 8)), (2, (-2, 22)), (2, (3, 22)), (1, (0, 27)), (3, (0, 35))]),
        Recruits([(1, (0, 31))], special=True),
        Zone("Lookout", 4, [(BAT, 2, (0, 15))]),
        Zone("Ambush", 21, [(FIST, 3, (-8, 28)), (FIST, 3, (9, 27)), (BAT, 2, (-9, 21)), (BAT, 2, (9, 20)), (FIST, 4, (0, 11))],
             hidden=True, pause=0.9),
        Zone("Camp", 37, [(BAT, 4, (0, 46)), (PISTOL, 4, (-1, 50)), (GIANT, 1, (3, 47))]),
    ],
    "stage_1_4": [
        Chests([(0, 15)]),
        Recruits([(2, (0, 4)), (1, (-7, 6)), (1, (7, 6)), (2, (0, 18))]),
        Patrol([(7, 3), (7, 12), (0, 19), (-7, 12), (-7, 3), (0, -4)]),
        Container("BigTop", "Bonus_AutoFlee", 2, (0, 21), EVERYWHERE),
        Container("WestTrack", "Bonus_Base_00", 3, (-7, 12), EVERYWHERE),
        Container("EastTrack", "Bonus_Random_00", 3, (7, 12), EVERYWHERE),
    ],
    "stage_1_5": [
        Recruits([(2, (-2, 5)), (2, (2, 5)), (2, (0, 9)), (2, (-8, 19)), (2, (8, 19))]),
        Recruits([(1, (0, 15))], special=True),
        Zone("Boss", 11, [("Boss_Hand", 1, (0, 26)), (BAT, 2, (-4, 25)), (BAT, 2, (4, 25))]),
        Zone("Escorts", 11, [(FIST, 4, (0, 30)), (FIST, 4, (-10, 21)), (PISTOL, 2, (10, 21)), (BAT, 4, (0, 30))], hidden=True, pause=5),
    ],
    "stage_2_1": [
        Chests([(4, 47)]),
        Recruits([(2, (0, 4)), (2, (0, 7)), (4, (-2, 26)), (2, (0, 38))]),
        Recruits([(1, (2, 23))], special=True),
        Zone("FirstNests", 8, [(PISTOL, 3, (9.5, 15)), (RIFLE, 2, (-9.5, 18)), (BAT, 4, (0, 21))]),
        Zone("SecondNests", 28, [(RIFLE, 3, (9.5, 35)), (UZI, 3, (-9.5, 38)), (BAT, 4, (0, 42))]),
        Zone("DeadEnd", 39, [(SHOTGUN, 3, (-1, 49))]),
        Container("Hideout", FIST, 8, (0, 50), 11),
    ],
    "stage_2_2": [
        Chests([(0, 43)]),
        Recruits([(3, (0, 5)), (2, (3, 10)), (2, (-5, 15)), (3, (-1, 27)), (2, (8, 28))]),
        Recruits([(1, (0, 18))], special=True),
        Zone("Grenadiers", 10, [(GRENADE, 2, (-5, 24)), (GRENADE, 2, (5, 24)), (BAT, 6, (0, 23))]),
        Zone("Mortars", 21, [(MORTAR, 1, (-9, 38)), (MORTAR, 2, (0, 38)), (MORTAR, 1, (9, 38))]),
        Zone("Charge", 27, [(KATANA, 3, (-5, 37)), (KATANA, 3, (5, 37)), (FIST, 8, (0, 42))], hidden=True, pause=1.5),
        Zone("Rearguard", 27, [(RIFLE, 2, (-5, 42)), (RIFLE, 2, (5, 42))]),
    ],
    "stage_2_3": [
        Chests([(-9, 6), (9, 6)]),
        Recruits([(3, (0, 5)), (2, (0, 12)), (2, (3, 18))]),
        Patrol([(0, 21), (9, 10), (6, 0), (0, -6), (-7, 1), (-10, 9)]),
        Container("Mine", "Bonus_AutoFlee", 3, (0, 22), EVERYWHERE),
        Container("Rails", "Bonus_Base_01", 4, (0, 16), EVERYWHERE),
        Container("Siding", "Bonus_Random_01", 4, (-9, 12), EVERYWHERE),
    ],
    "stage_2_4": [
        Recruits([(2, (0, 5)), (1, (-4, 2)), (1, (4, 2))]),
        Drops(2.5, 20, 18, radius=5),
        Wave("North", (0, 14), 6, {FIST: 8, BAT: 5, PISTOL: 2}),
        Wave("East", (11, 1), 7, {BAT: 8, KATANA: 3, UZI: 2}),
        Wave("West", (-11, 1), 7, {FIST: 8, CHAINSAW: 3, RIFLE: 3, GRENADE: 2}),
        Wave("South", (0, -11), 9, {BAT: 10, KATANA: 4, SHOTGUN: 3, GIANT: 2}),
    ],
    "stage_2_5": [
        Recruits([(4, (0, 6)), (3, (-9, 14)), (3, (9, 14)), (2, (0, 21))]),
        Recruits([(1, (0, 10))], special=True),
        Zone("Boss", 12, [("Boss_Grenade", 1, (0, 28)), (BAT, 3, (-5, 27)), (BAT, 3, (5, 27))]),
        Zone("Miners", 12, [(CHAINSAW, 2, (0, 33)), (PISTOL, 4, (-11, 21)), (PISTOL, 4, (11, 21)), (FIST, 8, (0, 33)), (CHAINSAW, 4, (0, 33))],
             hidden=True, pause=5),
    ],
    "stage_3_1": [
        Chests([(-11.5, 18), (11.5, 34)]),
        Recruits([(4, (0, 5)), (4, (0, 22)), (4, (0, 41))]),
        Recruits([(1, (0, 15)), (1, (0, 34))], special=True),
        Zone("FirstCamp", 9, [(BAT, 9, (-7, 18)), (SHOTGUN, 4, (-11, 14))]),
        Zone("SecondCamp", 24, [(CHAINSAW, 4, (6, 33)), (UZI, 5, (11, 29)), (FIST, 8, (5, 37))]),
        Zone("ThirdCamp", 44, [(GIANT, 2, (-4, 55)), (ROCKET, 3, (-10, 55)), (KATANA, 6, (1, 56)), (RIFLE, 4, (-3, 59))]),
    ],
    "stage_3_2": [
        Recruits([(3, (0, 5)), (1, (-4, 1)), (1, (4, 1))]),
        Drops(2.2, 26, 22, radius=6),
        Wave("Shore", (0, 18), 6, {BAT: 12, RIFLE: 4, KATANA: 3}),
        Wave("WestArm", (-13, 0), 7, {FIST: 12, CHAINSAW: 4, UZI: 4}),
        Wave("EastArm", (13, 0), 8, {BAT: 10, KATANA: 6, SHOTGUN: 4, GRENADE: 3}),
        Wave("SouthArm", (0, -13), 10, {BAT: 14, CHAINSAW: 4, ROCKET: 3, SNIPER: 2, GIANT: 3}),
    ],
    "stage_3_3": [
        Chests([(-7, 0), (7, 4), (0, 20)]),
        Recruits([(3, (0, 5)), (2, (0, 12)), (2, (-7, 15))]),
        Patrol([(-8, 5), (-8, 13), (0, 11), (8, 10), (8, 18), (2, 19), (-1, 4)]),
        Container("Tug", "Bonus_Base_01", 5, (10, 9), EVERYWHERE),
        Container("FarShore", "Bonus_AutoFlee", 4, (0, 23), EVERYWHERE),
        Container("WestShore", "Bonus_Random_01", 3, (-9, 12), EVERYWHERE),
        Container("Snowman", "Bonus_Random_00", 4, (-4, 19), EVERYWHERE),
    ],
    "stage_3_4": [
        Chests([(7, 57)]),
        Recruits([(3, (-3, 5)), (3, (3, 5)), (3, (-3, 31)), (3, (3, 31)), (2, (0, 41))]),
        Recruits([(1, (0, 9)), (1, (0, 35))], special=True),
        Zone("FirstBridge", 10, [(SNIPER, 2, (-7, 26)), (SNIPER, 2, (7, 26)), (KATANA, 5, (0, 24)), (BAT, 8, (0, 27))]),
        Zone("SecondBridge", 36, [(SNIPER, 3, (-8, 52)), (SNIPER, 3, (8, 52)), (KATANA, 7, (0, 50))]),
        Zone("Battery", 44, [(ROCKET, 4, (0, 55)), (GIANT, 2, (-5, 56))]),
        Zone("Reserve", 44, [(CHAINSAW, 3, (-9, 57)), (BAT, 8, (9, 56))], hidden=True, pause=2),
    ],
    "stage_3_5": [
        Recruits([(4, (0, 6)), (3, (-5, 11)), (3, (5, 11)), (2, (-9, 27)), (2, (9, 27))]),
        Recruits([(2, (0, 11))], special=True),
        Zone("Boss", 14, [("Boss_Shotgun", 1, (0, 30)), (KATANA, 3, (-4, 28)), (KATANA, 3, (4, 28)), (MORTAR, 1, (-7, 33)), (MORTAR, 1, (7, 33))]),
        Zone("Crew", 14, [(BAT, 6, (-9, 22)), (BAT, 6, (9, 22)), (UZI, 4, (-9, 22)), (CHAINSAW, 4, (9, 22)), (RIFLE, 4, (0, 34)), (GIANT, 3, (0, 34))],
             hidden=True, pause=4.5),
    ],
    "stage_endless": [
        Recruits([(2, (0, 5)), (1, (-4, 2)), (1, (4, 2))]),
        Drops(3, 40, 20, radius=8),
        Wave("North", (0, 13), 5, {FIST: 9, BAT: 3}),
        Wave("East", (11, 2), 6, {BAT: 7, PISTOL: 3, KATANA: 2}),
        Wave("West", (-11, 2), 7, {FIST: 8, CHAINSAW: 2, RIFLE: 2, UZI: 2, GRENADE: 1}),
        Wave("South", (0, -9), 8, {BAT: 8, SHOTGUN: 2, SNIPER: 1, MORTAR: 1, ROCKET: 1, GIANT: 1}),
        Wave("Champion", (0, 13), 8, {FIST: 8, KATANA: 3, "Boss_Grenade": 1}),
    ],
}
