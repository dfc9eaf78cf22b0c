"""Can the player get from a stage's start to its goal? The player's own physics (run, jump, gravity,
the moves against the tile map with their probe pixels, conveyors, doors, the one-way bridge, spikes and
falls) run frame by frame over the stage's map, from standing places on the ground, with a handful of
ways to set off: jump from rest, after a short or a long run-up, or run off an edge; and a hop that lets
go of Z at once. Enemies are left out: the player can always beat them.

find_path(cells, w, h, start, goal_box) gives None when the goal is reached, else the furthest place
the player got to, for the error message."""

import heapq
import struct

TILE = 32
PLAYER_W, PLAYER_H = 32, 40
DOOR = -351


def f32(v, _pack=struct.Struct("f")):
    """The value as the game holds it: a single-precision float."""
    return _pack.unpack(_pack.pack(v))[0]


RUN, FRICTION = f32(0.9), f32(0.7)


class Player:
    __slots__ = ("x", "y", "fx", "fy", "vx", "vy", "airborne", "dead")

    def __init__(self, x, y, airborne):
        self.x, self.y = int(x), int(y)
        self.fx, self.fy = float(x), float(y)
        self.vx = self.vy = 0.0
        self.airborne = airborne
        self.dead = False

    def copy(self):
        p = Player.__new__(Player)
        p.x, p.y, p.fx, p.fy = self.x, self.y, self.fx, self.fy
        p.vx, p.vy, p.airborne, p.dead = self.vx, self.vy, self.airborne, self.dead
        return p


class Stage:
    def __init__(self, cells, w, h):
        self.cells, self.w, self.h = cells, w, h  # cells[r * w + c]
        self.pw, self.ph = w * TILE, h * TILE

    def query(self, x, y, ref_y, vy):
        """The map's collision query: 1 free, 0 blocked, -351 a door met sideways, else minus the tile."""
        if x < 0 or y < 0:
            return 0
        c, r = x >> 5, y >> 5
        if c >= self.w or r >= self.h:
            return 0
        v = self.cells[r * self.w + c]
        if v < 1:
            return 1
        if v == 301:
            return 1 if vy == 0 or y < ref_y else 0
        if v == 351 or v == 352:
            return DOOR if vy == 0 else 1
        return -v

    # ---- the player's moves, as the game makes them ----------------------------------------------

    def move_x(self, p, dx):
        target = f32(p.fx + dx)
        e = 5 if dx < 0 else PLAYER_W - 5
        if target <= 0 or target + e >= self.pw:
            return 0
        py = p.y + PLAYER_H // 2
        code = self.query(int(target) + e, py, 0, 0)
        if code == 1:
            p.fx, p.x = target, int(target)
            return 1
        if code == 0 or -200 <= code <= -1:
            if int(target) == p.x:
                return 2
            cur = target
            step = 1.0 if dx < 0 else -1.0
            while True:
                cur = f32(cur + step)
                if cur == p.x:
                    return 0
                if int(cur) == p.x:
                    return 2
                if self.query(int(cur + e), py, 0, 0) == 1:
                    p.fx, p.x = cur, int(cur)
                    return 0
        if -205 <= code <= -201:
            p.dead = True
            return 2
        if code == DOOR:
            if p.vx >= 0:
                p.fx, p.x = target, int(target)
                return 1
            p.fx = f32(target + TILE - (int(target) % TILE))
            p.x = int(p.fx)
            return 0
        return 2

    def move_y(self, p, dy):
        d = max(-TILE, min(TILE, dy))
        target = f32(p.fy + d)
        e = 0 if d < 0 else PLAYER_H
        if target < 0:
            p.y = 0
            return 1
        probe = target + e
        if probe <= 0:
            return 0 if d >= 0 else -1
        if probe >= self.ph:
            p.dead = True
            return 0
        cx = p.x + PLAYER_W // 2
        code = self.query(cx, int(probe), p.fy, d)
        if -205 <= code <= -201:
            p.dead = True
        elif -210 <= code <= -206:
            self.move_x(p, float(-code - 205))
        elif -215 <= code <= -211:
            self.move_x(p, float(-(-code - 210)))
        if code == 1:
            p.fy, p.y = target, int(target)
            return 1
        if int(target) != p.y:
            cur = target
            step = 1.0 if d < 0 else -1.0
            while True:
                cur = f32(cur + step)
                if cur + e >= self.ph:
                    break
                if self.query(cx, int(cur + e), p.fy, d) == 1:
                    p.y = int(cur)
                    p.fy = float(p.y)
                    break
                if int(cur) == p.y:
                    break
        return 0 if d >= 0 else -1

    def step(self, p, direction, z_frames):
        """One frame of the player: direction +1 right, -1 left, 0 none; z_frames the hold counter of Z."""
        if not p.airborne:
            if direction > 0:
                p.vx = min(f32(p.vx + RUN), 10.0)
            elif direction < 0:
                p.vx = max(f32(p.vx - RUN), -10.0)
            if p.vx > 0:
                p.vx = max(f32(p.vx - FRICTION), 0.0)
            elif p.vx < 0:
                p.vx = min(f32(p.vx + FRICTION), 0.0)
            if 1 <= z_frames <= 5:
                p.vy = -30.0
                p.airborne = 1
        elif p.vy < 0 and z_frames >= 1:
            p.vy -= 2.5
        p.vy = min(f32(p.vy + 4.5), 10.0)
        if p.vy != 0:
            r = self.move_y(p, p.vy)
            if r == 1:
                p.airborne = 1
            elif r == 0:
                p.airborne = 0
                p.vy = 0.0
            else:
                p.vy = 0.0
        if p.vx != 0 and self.move_x(p, p.vx) == 0:
            p.vx = 0.0

    # ---- places to stand ---------------------------------------------------------------------------

    def floor(self, c, r):
        """The cell carries a standing player: solid but not a spike or a door, or the bridge."""
        v = self.cells[r * self.w + c]
        return v == 301 or (v >= 1 and not 201 <= v <= 205 and v not in (351, 352))

    def open(self, c, r):
        v = self.cells[r * self.w + c]
        return v < 1 or v in (301, 351, 352)

    def standable(self, c, r):
        return 0 <= c < self.w and 2 <= r < self.h and self.floor(c, r) and self.open(c, r - 1) \
            and self.open(c, r - 2)


def touches(p, box):
    """The goal's touch test: the player's box against the item's inner box."""
    ix, iy, w, h = box
    return p.x + 3 < ix + w - 5 and p.x + PLAYER_W > ix + 5 and p.y + 2 < iy + h - 3 and p.y + PLAYER_H > iy + 5


def node_of(p):
    return ((p.x + PLAYER_W // 2) >> 5, (p.y + PLAYER_H + 1) >> 5)


def standing_player(c, r):
    return Player(c * TILE, r * TILE - PLAYER_H - 1, 0)


def fly(stage, p, direction, z_from, z_len, goal, limit=150, watch=None):
    """Runs the player with direction held, Z held from frame z_from for z_len frames (z_from None: never).
    Ends at the landing after a time in the air, a death, the goal or the limit. watch(frame, p) may
    note snapshots. Returns ("goal" | "dead" | "land" | "stuck", player)."""
    was_airborne = p.airborne
    held = 0
    for frame in range(limit):
        if watch:
            watch(frame, p)
        z = 0
        if z_from is not None and z_from <= frame < z_from + z_len:
            z = frame - z_from + 1
        last_x = p.fx
        stage.step(p, direction, z)
        if p.dead:
            return "dead", p
        if touches(p, goal):
            return "goal", p
        if p.airborne:
            was_airborne = True
        elif was_airborne:
            return "land", p
        held = held + 1 if p.fx == last_x and not p.airborne else 0
        if held > 60:
            return "stuck", p
    return "stuck", p


def find_path(cells, w, h, start, goal):
    """None when the goal can be reached from the start; otherwise a description of how far the player
    got. start is (x, y) in pixels; goal the goal's box (x, y, w, h)."""
    stage = Stage(cells, w, h)
    goal_col = (goal[0] + goal[2] // 2) >> 5
    p = Player(start[0], start[1], 1)
    outcome, p = fly(stage, p, 0, None, 0, goal, limit=400)
    if outcome == "goal":
        return None
    if outcome != "land":
        return f"the player does not land safely from the start ({outcome})"
    first = node_of(p)
    seen = {first}
    queue = [(abs(first[0] - goal_col), first)]
    furthest = first

    def push(node):
        if node not in seen and stage.standable(*node):
            seen.add(node)
            heapq.heappush(queue, (abs(node[0] - goal_col), node))

    def land(outcome, q):
        if outcome == "goal":
            return True
        # A landing with the feet sunk into the floor (the sideways probe is at mid-height, so a jump
        # can carry the player onto a ledge a little too high for it) does not count as a way on.
        if outcome == "land" and q.y + PLAYER_H < node_of(q)[1] * TILE:
            push(node_of(q))
        return False

    while queue:
        _, (c, r) = heapq.heappop(queue)
        if abs(c - goal_col) < abs(furthest[0] - goal_col):
            furthest = (c, r)
        if touches(standing_player(c, r), goal):
            return None
        for d in (1, -1):
            # Walking on: the next cell of the same floor, unless a door turns a leftward walk back.
            ahead = c + d
            if stage.standable(ahead, r):
                if not (d < 0 and (stage.cells[(r - 1) * w + ahead] in (351, 352))):
                    push((ahead, r))
                    continue
            # The edge of a floor, or a wall ahead: run-ups from up to eight cells back, then run off the
            # edge, jump at its last moment, or hop.
            back = 0
            while back < 8 and stage.standable(c - d * (back + 1), r):
                back += 1
            for k in (0, 2, 4, 8):
                k = min(k, back)
                snaps = []

                def watch(frame, q, snaps=snaps):
                    if not q.airborne and node_of(q) == (c, r):
                        snaps[:] = [(frame, q.copy())]

                run = standing_player(c - d * k, r)
                if land(*fly(stage, run, d, None, 0, goal, watch=watch)):
                    return None
                for frame, snap in snaps:
                    for z_len in (20, 1):
                        if land(*fly(stage, snap.copy(), d, 0, z_len, goal)):
                            return None
                if k == back:
                    break
        # Jumps from where the player stands, to reach what hangs above.
        if any(stage.floor(cc, rr) for cc in range(max(0, c - 4), min(w, c + 5))
               for rr in range(max(0, r - 6), r - 1)):
            for d in (1, -1, 0):
                for run_up in (0, 10, 20):
                    if d == 0 and run_up:
                        continue
                    if land(*fly(stage, standing_player(c, r), d, run_up, 20, goal)):
                        return None
    return f"the goal cannot be reached: the furthest place is column {furthest[0]}, row {furthest[1]}"
