#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game played by ear, through the real window and a real screen reader.

Every run is on a private X server (Xvfb, openbox) with a private D-Bus session, a private
PulseAudio with a null sink, speech-dispatcher and Orca, all in a temporary folder (HOME and the
XDG folders too): nothing of the player's own is read or written.

- A blind player knows what Orca spoke: speech-dispatcher's generic module writes every
  text to a log as it begins and again when it has been spoken whole (speak.sh). With the
  game's Sound on it also hears each arriving value in the game's sound, decoded live from the
  null sink's monitor (ArrivalEar; --ear off: Orca alone). The player answers the oldest value
  it knows with xdotool, READ_MS after it knew it or after its previous key. The game's own
  record of what it announced (its opt-in trace, the logging category nibblox.announcements)
  is set against what Orca spoke, kind by kind, and against what the ear decoded.
- A sighted player with the same reading time plays the same game (the same seed: the game's
  calendar clock is frozen with libfaketime, as its tests do) through the game's rules
  (nibblox_sighted_player).
- The delay from a key to the first sample of its sound on the null sink: the sink's monitor
  is recorded while keys are typed through XTest.

usage: by_ear.py BUILD_DIR [--seconds S] [--read-ms MS] [--languages en,de] [--keys N]
                 [--key-echo on|off|both] [--wpm N] [--only blind|sound] [--ear on|off]
                 [--keep DIR]
"""

import argparse
import array
import bisect
import collections
import ctypes
import ctypes.util
import json
import math
import operator
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import types

HERE = os.path.dirname(os.path.abspath(__file__))
FROZEN_AT = "2030-01-02 03:04:05"
FROZEN_SECONDS = 1893553445  # the seed of a game started under FROZEN_AT
LOCALES = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}

# The kinds of announcement, told apart by their texts in each language's catalogue.
KINDS = {
    "en": [
        ("arrival", r"[01] [01] [01] [01]"),
        ("hit", r"\+\d+"),
        ("miss", r"miss, -\d+"),
        ("level", r"level \d"),
        ("column 8", r"column \d holds \d+"),
        ("game over", r"game over, score -?\d+"),
        ("score", r"score -?\d+, columns[ \d]*"),
        ("pause", r"paused|playing on"),
    ],
    "de": [
        ("arrival", r"[01] [01] [01] [01]"),
        ("hit", r"\+\d+"),
        ("miss", r"daneben, -\d+"),
        ("level", r"Level \d"),
        ("column 8", r"Spalte \d hat \d+"),
        ("game over", r"Spiel vorbei, -?\d+ Punkte"),
        ("score", r"-?\d+ Punkte, Spalten[ \d]*"),
        ("pause", r"Pause|weiter geht's"),
    ],
}
REPORTED = ["arrival", "hit", "miss", "level", "column 8", "game over"]


def now():
    return time.time()


def parts_of(text):
    """The announcements a spoken or raised text holds: joined with '. ', Orca ends with '.'."""
    return [p.strip() for p in re.split(r"\.(?:\s+|$)", text.strip()) if p.strip()]


def kind_of(language, part):
    for kind, pattern in KINDS[language]:
        if re.fullmatch(pattern, part):
            return kind
    return None


class Tail:
    """New whole lines of a growing file, each with the time it was read."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.rest = b""

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return []
        self.offset += len(data)
        data = self.rest + data
        lines = data.split(b"\n")
        self.rest = lines.pop()
        t = now()
        return [(t, line.decode("utf-8", "replace")) for line in lines]


class SpeechLog:
    """What speak.sh logged: each text with when it began, how long it takes, when its last word
    ends and, if spoken to its end, when that was. A text cut short by the next is heard whole
    when the cut came after its last word."""

    GRACE = 0.25  # how late a cut may show in the log (the next text is logged once made)

    def __init__(self, path):
        self.tail = Tail(path)
        self.utterances = []  # dicts: begin, voiced, done, cut, heard, text
        self.by_pid = {}

    def poll(self):
        """Reads on; returns the texts heard whole since the last poll, each with the time its
        last word ended ("heard")."""
        for _, line in self.tail.poll():
            head, _, text = line.partition("\t")
            fields = head.split()
            if len(fields) >= 5 and fields[0] == "begin":
                begin = float(fields[1])
                for u in self.utterances:
                    if u["done"] is None and u["cut"] is None:
                        u["cut"] = begin
                u = {"begin": begin, "voiced": voiced_seconds(fields[3], fields[4], text),
                     "done": None, "cut": None, "heard": None, "text": text}
                self.utterances.append(u)
                self.by_pid[fields[2]] = u
            elif len(fields) >= 3 and fields[0] == "done" and fields[2] in self.by_pid:
                self.by_pid.pop(fields[2])["done"] = float(fields[1])
        heard = []
        t = now()
        for u in self.utterances:
            if u["heard"] is not None:
                continue
            end = u["begin"] + u["voiced"]
            if (u["cut"] is not None and u["cut"] < end) or (u["cut"] is None and u["done"] is None
                                                            and t < end + self.GRACE):
                continue
            u["heard"] = end
            heard.append(u)
        return heard

    def since(self, t):
        return [u for u in self.utterances if u["begin"] >= t]


VOICED = {}


def voiced_seconds(voice, rate, text):
    """How long espeak-ng's voice takes to the end of the last word of `text` (without the pause
    after it)."""
    key = (voice, rate, text)
    if key not in VOICED:
        wav = subprocess.run(["espeak-ng", "-v", voice, "-s", rate, "--stdout", "--", text],
                             capture_output=True).stdout[44:]
        samples = array.array("h")
        samples.frombytes(wav[: len(wav) // 2 * 2])
        last = len(samples) - 1
        while last > 0 and abs(samples[last]) <= 64:
            last -= 1
        VOICED[key] = last / 22050
    return VOICED[key]


class Trace:
    """The game's announcements as it raised them (its trace on standard error)."""

    def __init__(self, path):
        self.tail = Tail(path)
        self.raised = []  # (time read, text)
        self.sent = []
        self.played = []  # (time read, pan, [hertz of each note])

    def poll(self):
        new = []
        for t, line in self.tail.poll():
            m = re.search(r"nibblox\.sounds: played: pan (\S+) hz (.*)$", line)
            if m:
                self.played.append((t, float(m.group(1)), [int(h) for h in m.group(2).split()]))
                continue
            m = re.search(r"nibblox\.announcements: (raised|sent): (.*)$", line)
            if m:
                (self.raised if m.group(1) == "raised" else self.sent).append((t, m.group(2)))
                if m.group(1) == "raised":
                    new.append((t, m.group(2)))
        return new


class Session:
    """A private desktop: X server, window manager, D-Bus, audio, speech and a screen reader."""

    def __init__(self, root, language, build, wpm=175):
        self.root = root
        self.wpm = wpm
        self.language = language
        self.build = build
        self.processes = []
        self.env = dict(os.environ)
        for name in ["home", "config", "data", "cache", "state", "run", "game"]:
            os.makedirs(os.path.join(root, name), exist_ok=True)
        os.chmod(os.path.join(root, "run"), 0o700)
        self.env.update(
            HOME=self.path("home"),
            XDG_CONFIG_HOME=self.path("config"),
            XDG_DATA_HOME=self.path("data"),
            XDG_CACHE_HOME=self.path("cache"),
            XDG_STATE_HOME=self.path("state"),
            XDG_RUNTIME_DIR=self.path("run"),
            # Only C's locales may be installed: the game alone is told the language, which it
            # reads from the environment.
            LANG="C.UTF-8",
        )
        for name in ["LC_ALL", "LC_MESSAGES", "LANGUAGE"]:
            self.env.pop(name, None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.speech_log = self.path("speech.log")

    def path(self, *names):
        return os.path.join(self.root, *names)

    def spawn(self, args, log, **kw):
        out = open(self.path(log), "ab")
        p = subprocess.Popen(args, env=kw.pop("env", self.env), stdout=out, stderr=out,
                             stdin=subprocess.DEVNULL, **kw)
        self.processes.append(p)
        return p

    def start(self, screen_reader, key_echo=True):
        display = 90 + os.getpid() % 100
        while os.path.exists(f"/tmp/.X11-unix/X{display}") or os.path.exists(f"/tmp/.X{display}-lock"):
            display += 1
        self.env["DISPLAY"] = f":{display}"
        # -noreset: a client connecting while the server resets after its last one left is dropped.
        self.spawn(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                    "-noreset"], "xvfb.log")
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        self.spawn(["openbox"], "openbox.log")
        # A window mapped before openbox manages the screen may stay unmapped: wait for it.
        if not window_manager_running(self.env["DISPLAY"], 10):
            raise RuntimeError("openbox did not start")
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self.sound = self.start_audio()
        if screen_reader:
            self.start_speech()
            orca = self.spawn(["orca", "--replace"], "orca.log")
            self.await_speech(20)
            if not key_echo:
                # Orca writes its settings as it first starts: changed, they hold at the next.
                orca.terminate()
                orca.wait()
                self.set_orca(enableKeyEcho=False)
                started = now()
                self.spawn(["orca", "--replace"], "orca.log")
                self.await_speech(20, after=started)

    def set_orca(self, **settings):
        path = self.path("data", "orca", "user-settings.conf")
        with open(path) as f:
            kept = json.load(f)
        for place in [kept["general"], *kept.get("profiles", {}).values()]:
            place.update(settings)
        with open(path, "w") as f:
            json.dump(kept, f)

    def start_audio(self):
        self.spawn(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                    "-L", "module-null-sink sink_name=nullsink rate=48000",
                    "-L", "module-native-protocol-unix"], "pulseaudio.log")
        for _ in range(50):
            if subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0:
                return True
            time.sleep(0.1)
        return False

    def start_speech(self):
        config = self.path("config", "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        os.makedirs(self.path("speechd-log"), exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(f'LogLevel 3\nLogDir "{self.path("speechd-log")}"\n'
                    'AddModule "logged" "sd_generic" "logged.conf"\nDefaultModule logged\n'
                    'Include "/etc/speech-dispatcher/clients/*.conf"\n')
        with open(os.path.join(config, "modules", "logged.conf"), "w") as f:
            f.write(f'GenericExecuteSynth "{HERE}/speak.sh {self.speech_log} '
                    f"{self.language} $RATE \\'$DATA\\'\"\n"
                    # Speech-dispatcher's rate 0, Orca's default, is espeak-ng's 175 words a
                    # minute unless --wpm says otherwise.
                    f"GenericRateAdd {self.wpm}\nGenericRateMultiply 1\n"
                    'GenericLanguage "en" "en" "utf-8"\nGenericLanguage "de" "de" "utf-8"\n'
                    'AddVoice "en" "MALE1" "en"\nAddVoice "de" "MALE1" "de"\n')
        self.spawn(["speech-dispatcher", "-s", "-t", "0"], "speech-dispatcher.log")

    def await_speech(self, seconds, after=0.0):
        log = SpeechLog(self.speech_log)
        end = now() + seconds
        while now() < end:
            log.poll()
            if any(u["begin"] > after for u in log.utterances):
                return True
            time.sleep(0.1)
        return False

    def start_game(self, sound, trace=True):
        game = self.path("game", "Nibblox")
        shutil.copy(os.path.join(self.build, "src", "ui", "Nibblox"), game)
        os.makedirs(self.path("config", "nibblox"), exist_ok=True)
        with open(self.path("config", "nibblox", "nibblox.conf"), "w") as f:
            f.write(f"[Options]\nSound={'true' if sound else 'false'}\n")
        env = dict(self.env)
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LD_PRELOAD=faketime_library(), FAKETIME=FROZEN_AT, TZ="UTC",
                   DONT_FAKE_MONOTONIC="1", LANG=LOCALES[self.language],
                   LANGUAGE=self.language)
        if trace:
            env["QT_LOGGING_RULES"] = "nibblox.announcements.debug=true;nibblox.sounds.debug=true"
        self.game = self.spawn([game], "game.log", env=env)
        self.trace = Trace(self.path("game.log"))
        for _ in range(200):
            out = self.xdotool("search", "--onlyvisible", "--pid", str(self.game.pid))
            if out:
                self.window = out.split()[0]
                break
            time.sleep(0.1)
        else:
            raise RuntimeError("the game's window did not show")
        self.xdotool("windowactivate", "--sync", self.window)

    def xdotool(self, *args):
        r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        return r.stdout.strip()

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.env,
                       capture_output=True)

    def stop(self):
        # What the session's bus started (the accessibility bus, dconf) goes first: the
        # processes whose runtime folder is this session's.
        mine = f"XDG_RUNTIME_DIR={self.path('run')}".encode()
        started = {p.pid for p in self.processes}
        for pid in (int(d) for d in os.listdir("/proc") if d.isdigit()):
            try:
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if mine in f.read().split(b"\0") and pid not in started:
                        os.kill(pid, signal.SIGTERM)
            except OSError:
                pass
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


def faketime_library():
    for d in os.listdir("/usr/lib"):
        lib = os.path.join("/usr/lib", d, "faketime", "libfaketime.so.1")
        if os.path.exists(lib):
            return lib
    raise RuntimeError("libfaketime is not installed")


# ---------------------------------------------------------------------------------------------
# The blind player


class BlindPlayer:
    """Answers the oldest value it knows, READ_MS after it knew it or after its last key. It
    knows a value from Orca's speech heard whole, and, with an ear (ArrivalEar), as soon as the
    value's sound has played. Orca speaks the arrivals in the order they came, some left out
    (cut short), and often late: an arrival it speaks is the one the ear heard first of the same
    value after the last one it spoke, if its sound ended by SPEECH_AFTER_SOUND after the speech
    began; only one the ear missed is new."""

    SPEECH_AFTER_SOUND = 0.8
    SOUND_LENGTH = 0.21  # an arrival's notes; its value came that long before they ended

    def __init__(self, session, read_ms, slip=0, ear=False):
        self.session = session
        self.read = read_ms / 1000
        self.slip = slip  # every slip-th key a neighbouring value, then the value read again
        self.ear = ear
        self.heard = []  # [value, time known, time it came], oldest first
        self.typed = collections.deque()  # values typed whose result is not heard yet
        self.sounded = []  # the arrivals the ear heard, in order
        self.spoken = 0  # how many of them Orca has spoken or passed over
        self.known_from = collections.Counter()  # how each value was first known
        self.level = 1
        self.last_key = 0.0
        self.keys = 0

    def know(self, value, known, came, source):
        self.known_from[source] += 1
        i = len(self.heard)
        while i > 0 and self.heard[i - 1][2] > came:
            i -= 1
        self.heard.insert(i, [value, known, came])

    def hear_sound(self, arrival):
        self.sounded.append(arrival)
        self.know(arrival["value"], arrival["t"], arrival["t"] - self.SOUND_LENGTH, "sound")

    def hear(self, utterance):
        language = self.session.language
        for part in parts_of(utterance["text"]):
            kind = kind_of(language, part)
            if kind == "arrival":
                value = int(part.replace(" ", ""), 2)
                if self.ear:
                    latest = utterance["begin"] + self.SPEECH_AFTER_SOUND
                    same = next((i for i in range(self.spoken, len(self.sounded))
                                 if self.sounded[i]["value"] == value
                                 and self.sounded[i]["t"] <= latest), None)
                    if same is not None:
                        self.spoken = same + 1
                        continue
                self.know(value, utterance["heard"], utterance.get("begin", utterance["heard"]),
                          "speech")
            elif kind == "level":
                self.level = int(part.split()[-1])
            elif kind in ("hit", "miss") and self.typed:
                value = self.typed.popleft()
                points = int(re.search(r"-?\d+", part).group())
                # One point: one column held the value; more: the columns times the level.
                hits = 1 if kind == "hit" and points == 1 else points // self.level if kind == "hit" else 0
                for _ in range(max(0, hits - 1)):
                    same = [h for h in self.heard if h[0] == value]
                    if same:
                        self.heard.remove(same[0])

    def act(self, t):
        if not self.heard:
            return
        value, known, _ = self.heard[0]
        if t < max(known, self.last_key) + self.read:
            return
        self.keys += 1
        if self.slip and self.keys % self.slip == 0:
            typed = value ^ 1
        else:
            typed = value
            self.heard.pop(0)
        self.session.key(format(typed, "X").lower())
        self.last_key = now()
        self.typed.append(typed)
        if len(self.typed) > 8:
            self.typed.popleft()


def play_blind(session, seconds, read_ms, stats_tour, sighted=False, slip=0, ear=False):
    session.start_game(sound=session.sound)
    time.sleep(3)  # Orca reads the window
    speech = SpeechLog(session.speech_log)
    speech.poll()
    ear = ArrivalEar(session.env) if ear and session.sound and not sighted else None
    player = BlindPlayer(session, read_ms, slip, ear=ear is not None)
    start = now()
    session.key("ctrl+n")
    over_at = None
    answering = True
    while True:
        t = now()
        heard = speech.poll()
        raised = session.trace.poll()
        for arrival in ear.take() if ear else []:
            player.hear_sound(arrival)
        # A sighted player sees each value as the game shows it, when it raises its announcement.
        for u in ([{"text": text, "heard": rt} for rt, text in raised] if sighted else heard):
            player.hear(u)
        over_at = over_at or next((rt for rt, text in session.trace.raised
                                   if any(kind_of(session.language, p) == "game over"
                                          for p in parts_of(text))), None)
        if over_at:
            break
        if answering and t - start >= seconds:
            # The score and the columns' fill, then the game runs to its end unanswered.
            answering = False
            session.key("F2")
        if answering:
            player.act(t)
        if t - start > seconds + 60:
            break
        time.sleep(0.01)
    time.sleep(4)  # the end is spoken
    speech.poll()
    session.trace.poll()
    if ear:
        ear.stop(keep=session.path("sink"))
        # What the ear heard, for reading again afterwards.
        with open(session.path("ear.tsv"), "w") as f:
            f.write(f"garbled\t{ear.decoder.garbled}\n")
            f.writelines(f"{a['t']:.3f}\t{a['value']}\t{a['column']}\t{a['frame']}\n"
                         for a in ear.decoder.arrivals)
    answers = []
    if ear:
        # Each answer the game judged, against the sound that followed it.
        judged = [(t, kind_of(session.language, p)) for t, text in session.trace.raised
                  for p in parts_of(text)]
        judged = [(t, kind) for t, kind in judged if kind in ("hit", "miss")]
        cues = AnswerCues().check(ear, ear.wall_minus_mono, judged)
        answers = [(t, kind, cue) for (t, kind), cue in zip(judged, cues)]
        with open(session.path("answers.tsv"), "w") as f:
            f.writelines(f"{t:.3f}\t{kind}\t{cue}\n" for t, kind, cue in answers)
    tour = statistics_tour(session, speech) if stats_tour else []
    # What the game raised, with when it was read from its trace, for reading again afterwards.
    with open(session.path("raised.tsv"), "w") as f:
        f.writelines(f"{t:.3f}\t{text}\n" for t, text in session.trace.raised)
    return {"start": start, "over_at": over_at, "speech": speech, "keys": player.keys,
            "tour": tour,
            "ear": ear and {"arrivals": ear.decoder.arrivals, "garbled": ear.decoder.garbled,
                            "answers": answers},
            "known_from": player.known_from}


def statistics_tour(session, speech):
    """The ranking's name box, then the statistics window walked by keyboard: what Orca said."""
    steps = []

    def step(label, *keys, wait=2.5):
        t = now()
        if keys:
            session.key(*keys)
        time.sleep(wait)
        speech.poll()
        said = [u["text"] for u in speech.since(t)]
        steps.append((label, said))

    step("after the game (the name box, if the score ranks)", wait=3)
    session.key("E", "a", "r")
    step("Return: the name entered", "Return")
    step("Escape: the ranking closed", "Escape")
    # Orca names the window and the grid's panel before the grid's cell: about 4.5 s in all.
    step("Ctrl+T: the statistics window", "ctrl+t", wait=8)
    # Orca says a chart's panel and name, then its figures (its description): about 3 s in.
    for i in range(6):
        step(f"Tab {i + 1}", "Tab", wait=5)
    for key in ["Right", "Right", "Down", "Left"]:
        step(key, key, wait=5)
    step("Escape", "Escape")
    return steps


def score_until(language, raised, until):
    score = 0
    for t, text in raised:
        if t > until:
            break
        for part in parts_of(text):
            kind = kind_of(language, part)
            if kind in ("hit", "miss"):
                score += int(re.search(r"-?\d+", part).group())
    return score


def spoken_share(language, raised, utterances, since):
    """Per kind: raised by the game, begun by Orca, heard whole, and the delays from raised to
    heard. Orca speaks the texts it is given in turn and drops those waiting when a key stops
    its speech, so what it spoke of the game's texts is, in order, a part of what the game
    raised: each spoken text is matched to the next raised one of the same text, those passed
    over being lost."""
    rows = {k: [0, 0, 0] for k in REPORTED}
    delays = collections.defaultdict(list)
    pending = []  # [time, kind, text] in the order raised
    for t, text in raised:
        for part in parts_of(text):
            kind = kind_of(language, part)
            if kind in rows:
                rows[kind][0] += 1
                pending.append((t, kind, part))
    at = 0
    for u in sorted(utterances, key=lambda u: u["begin"]):
        if u["begin"] < since:
            continue
        for part in parts_of(u["text"]):
            if kind_of(language, part) not in rows:
                continue
            match = next((i for i in range(at, len(pending)) if pending[i][2] == part
                          and pending[i][0] <= u["begin"] + 0.3), None)
            if match is None:
                continue
            at = match + 1
            t, kind, _ = pending[match]
            rows[kind][1] += 1
            if u["heard"] is not None:
                rows[kind][2] += 1
                delays[kind].append(u["heard"] - t)
    return rows, delays


def report_blind(session, result, seconds, read_ms, build):
    language = session.language
    start = result["start"]
    raised = session.trace.raised
    rows, delays = spoken_share(language, raised, result["speech"].utterances, start)
    print(f"   {seconds} s, reading {read_ms} ms, speech {session.wpm} words a minute, "
          f"sound {'on' if session.sound else 'unavailable'}, "
          f"the player hears arrivals {'in the sound and ' if result.get('ear') else ''}from Orca")
    print(f"   game texts raised {len(raised)}, announcements sent {len(session.trace.sent)}")
    print(f"   {'kind':10} {'raised':>6} {'begun':>6} {'whole':>6} {'share whole':>11}"
          f" {'raised->heard median/max s':>27}")
    for kind in REPORTED:
        r, b, w = rows[kind]
        share = f"{100 * w / r:.1f}%" if r else "-"
        d = delays[kind]
        lag = f"{statistics.median(d):.2f} / {max(d):.2f}" if d else "-"
        print(f"   {kind:10} {r:6d} {b:6d} {w:6d} {share:>11} {lag:>27}")
    if result.get("ear"):
        report_ear(language, raised, result["ear"], getattr(session.trace, "played", []))
        report_answers(result["ear"].get("answers", []))
    known = result.get("known_from")
    if known:
        print(f"   values the player knew: from the sound {known['sound']}, from Orca alone "
              f"{known['speech']}")
    until = start + seconds
    score = score_until(language, raised, until)
    over = result["over_at"]
    levels = [p for _, text in raised for p in parts_of(text) if kind_of(language, p) == "level"]
    print(f"   keys typed {result['keys']}; score after {seconds} s: {score}; levels reached: "
          f"{', '.join(levels) or 'none'}; game over "
          + (f"{over - start:.1f} s after the start" if over else "not within the run"))
    sighted = subprocess.run([os.path.join(build, "bench", "nibblox_sighted_player"),
                              str(FROZEN_SECONDS), str(read_ms), str(seconds)],
                             capture_output=True, text=True).stdout.strip()
    print(f"   sighted player, same seed and reading time, through the game's rules: {sighted}")
    m = re.search(r"score (-?\d+)", sighted)
    if m and int(m.group(1)) != 0:
        print(f"   blind score / sighted score: {100 * score / int(m.group(1)):.1f}%")
    return score


def arrival_value(hertz):
    """The value an arrival's notes carry, from the pitches of a tone the game played; None for
    any other tone."""
    bits = {ArrivalDecoder.ZERO_HZ: "0", ArrivalDecoder.ONE_HZ: "1"}
    if len(hertz) != 4 or not all(h in bits for h in hertz):
        return None
    return int("".join(bits[h] for h in hertz), 2)


def report_ear(language, raised, ear, played=()):
    """The arrivals the game sounded (its trace of the tones played) or, without that trace, the
    arrivals it raised as texts, against those the ear decoded from the sound: each is paired
    with the arrival decoded nearest to the usual delay after it (within 0.1 s; values can come
    0.24 s apart), correct when the values agree."""
    came = [(t, value) for t, _, hertz in played
            if (value := arrival_value(hertz)) is not None]
    what = "sounded"
    if not came:
        what = "raised"
        came = [(t, int(p.replace(" ", ""), 2)) for t, text in raised for p in parts_of(text)
                if kind_of(language, p) == "arrival"]
    heard = sorted(ear["arrivals"], key=lambda a: a["t"])
    gaps = []
    for a in heard:
        before = [t for t, _ in came if a["t"] - 0.6 <= t <= a["t"]]
        if before:
            gaps.append(a["t"] - max(before))
    delay = statistics.median(gaps) if gaps else 0.25
    used = set()
    correct = wrong = missed = 0
    lags = []
    for t, value in came:
        best = min(((abs(a["t"] - t - delay), i) for i, a in enumerate(heard) if i not in used),
                   default=None)
        if best is None or best[0] > 0.1:
            missed += 1
            continue
        used.add(best[1])
        a = heard[best[1]]
        lags.append(a["t"] - t)
        correct += a["value"] == value
        wrong += a["value"] != value
    columns = collections.Counter(a["column"] + 1 for a in heard)
    share = f"{100 * correct / len(came):.1f}%" if came else "-"
    lag = f"{statistics.median(lags):.2f} / {max(lags):.2f}" if lags else "-"
    print(f"   arrivals decoded from the sound, of {len(came)} {what}: correct {correct} ({share}),"
          f" wrong {wrong}, missed {missed}; decoded with none {what} {len(heard) - len(used)},"
          f" garbled {ear['garbled']}; {what}->decoded median/max {lag} s; by column "
          + ", ".join(f"{c}: {n}" for c, n in sorted(columns.items())))


def report_answers(answers):
    """How many of the answers judged the sound after them told right: a hit by a hit's or a
    chain's sound, a miss by a miss's."""
    if not answers:
        return
    right = {"hit": ("hit", "chain"), "miss": ("miss",)}
    rows = []
    for kind, label in (("hit", "hits"), ("miss", "misses")):
        cues = [cue for _, k, cue in answers if k == kind]
        told = sum(cue in right[kind] for cue in cues)
        share = f"{100 * told / len(cues):.1f}%" if cues else "-"
        wrong = sum(cue is not None and cue not in right[kind] for cue in cues)
        rows.append(f"{label} {told} of {len(cues)} ({share}), a wrong sound {wrong}, "
                    f"none {cues.count(None)}")
    chains = sum(cue == "chain" for _, k, cue in answers if k == "hit")
    print(f"   answers told by their sound: {'; '.join(rows)}; hits heard as a chain {chains}")


def print_speech_excerpt(session, result, limit):
    """The start of the game as Orca spoke it, and the texts around every level change, miss,
    column-eight warning, score and game over."""
    start = result["start"]
    print(f"\n-- Orca's speech log, {session.language} (s from Ctrl+N; '…' = cut short before "
          "its last word):")
    spoken = [u for u in result["speech"].utterances if u["begin"] >= start - 1]
    wanted = {"level", "miss", "column 8", "game over", "score"}
    keep = set()
    for i, u in enumerate(spoken):
        kinds = {kind_of(session.language, p) for p in parts_of(u["text"])}
        if i < limit or kinds & wanted:
            keep.update(range(max(0, i - 1), min(len(spoken), i + 3)))
    last = -1
    for i in sorted(keep):
        if i > last + 1:
            print("   ...")
        u = spoken[i]
        mark = "" if u["heard"] is not None else " …"
        print(f"   {u['begin'] - start:7.2f}  {u['text'].strip()}{mark}")
        last = i
    for label, said in result["tour"]:
        print(f"   [{label}] " + " | ".join(said) if said else f"   [{label}] (nothing)")


# ---------------------------------------------------------------------------------------------
# Key to sound


def window_manager_running(display, seconds):
    """Whether a window manager has set _NET_SUPPORTING_WM_CHECK on the root window within
    `seconds`."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    end = now() + seconds
    dpy = None
    while now() < end and not dpy:
        dpy = x11.XOpenDisplay(display.encode())
        if not dpy:
            time.sleep(0.05)
    if not dpy:
        return False
    try:
        atom = x11.XInternAtom(dpy, b"_NET_SUPPORTING_WM_CHECK", 0)
        while now() < end:
            kind, fmt = ctypes.c_ulong(), ctypes.c_int()
            items, rest, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
            x11.XGetWindowProperty(dpy, x11.XDefaultRootWindow(dpy), atom, 0, 1, 0, 0,
                                   ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(items),
                                   ctypes.byref(rest), ctypes.byref(data))
            if data:
                x11.XFree(data)
            if items.value:
                return True
            time.sleep(0.05)
        return False
    finally:
        x11.XCloseDisplay(dpy)


class XTest:
    """Keys typed through the X server's test extension, timed to the moment they are sent."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open the display")

    def key(self, name):
        code = self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        self.x11.XFlush(self.dpy)
        sent = time.monotonic()
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.x11.XFlush(self.dpy)
        return sent


class SinkRecorder:
    """Records the null sink's monitor; each sound's first sample, placed on the monotonic clock
    by the earliest it could have been read: a frame is no later than any read within the next
    half second that returned it, less the frames that came after it in that read and between.
    (Read against the first frame alone, as before, every frame the server drops for a slow
    reader would move all later sounds that much earlier.)"""

    RATE = 48000

    def __init__(self, env, latency_ms=2):
        self.proc = subprocess.Popen(
            ["parec", "-d", "nullsink.monitor", "--raw", "--format=s16le", f"--rate={self.RATE}",
             "--channels=2", f"--latency-msec={latency_ms}"], env=env, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL)
        self.frames = 0
        self.reads = []  # (frames recorded after a read, monotonic time of the read)
        self.samples = bytearray()
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        fd = self.proc.stdout.fileno()
        while True:
            data = os.read(fd, 4096)
            if not data:
                return
            t = time.monotonic()
            self.samples += data
            self.frames = len(self.samples) // 4
            self.reads.append((self.frames, t))
            self.listen()

    def listen(self):
        """Called in the reading thread after every read (a listener reads on from here)."""

    def time_of(self, frame):
        """The monotonic time of `frame` (see the class)."""
        first = bisect.bisect_right(self.reads, (frame, math.inf))
        return min(t - (frames - frame) / self.RATE
                   for frames, t in self.reads[first:]
                   if frames <= self.reads[first][0] + self.RATE // 2)

    def stop(self, keep=None):
        self.proc.terminate()
        self.proc.wait()
        if keep:
            with open(keep + ".raw", "wb") as f:
                f.write(self.samples)
            with open(keep + ".reads.json", "w") as f:
                json.dump(self.reads, f)

    def sounds(self):
        """Each sound: its first frame's time, its peak level per channel in dBFS, its length and
        its pitch at the start (zero crossings)."""
        a = array.array("h")
        a.frombytes(bytes(self.samples[: len(self.samples) // 4 * 4]))
        left, right = a[0::2], a[1::2]
        found = []
        quiet = 0
        i = 0
        n = len(left)
        while i < n:
            if left[i] == 0 and right[i] == 0:
                quiet += 1
                i += 1
                continue
            if quiet < self.RATE // 100:  # less than 10 ms of silence: the same sound
                quiet = 0
                i += 1
                continue
            begin = i
            silent = 0
            j = i
            while j < n and silent < self.RATE // 100:
                silent = silent + 1 if left[j] == 0 and right[j] == 0 else 0
                j += 1
            end = j - silent
            lpk = max(abs(x) for x in left[begin:end]) or 1
            rpk = max(abs(x) for x in right[begin:end]) or 1
            mono = [left[k] + right[k] for k in range(begin, min(end, begin + self.RATE // 50))]
            crossings = sum(1 for k in range(1, len(mono)) if (mono[k - 1] < 0) != (mono[k] < 0))
            hertz = crossings / 2 / (len(mono) / self.RATE) if mono else 0
            found.append({"t": self.time_of(begin),
                          "ms": (end - begin) * 1000 / self.RATE,
                          "left": 20 * math.log10(lpk / 32768), "right": 20 * math.log10(rpk / 32768),
                          "hz": hertz})
            quiet = silent
            i = j
        return found

    def cuts(self):
        """The times of every edge of a sound that has no fade: the program fades each tone in
        and out over 4 ms, so a sound that starts or stops at full level was cut by a gap in the
        stream (the tone heard in pieces). An edge is a run of at least two silent frames; it is
        cut when the loudest sample within 1 ms of it is over half the loudest within 20 ms."""
        a = array.array("h")
        a.frombytes(bytes(self.samples[: len(self.samples) // 4 * 4]))
        level = [max(abs(a[k]), abs(a[k + 1])) for k in range(0, len(a), 2)]
        edge, near = self.RATE // 1000, self.RATE // 50
        found = []
        i, n = 0, len(level)
        while i < n:
            if level[i] != 0:
                i += 1
                continue
            j = i
            while j < n and level[j] == 0:
                j += 1
            if j - i >= 2:
                sides = []
                if i > 0:
                    sides.append((max(0, i - edge), i, max(0, i - near), i))
                if j < n:
                    sides.append((j, min(n, j + edge), j, min(n, j + near)))
                for b, e, nb, ne in sides:
                    local = max(level[nb:ne])
                    if local and max(level[b:e]) > local / 2:
                        found.append(self.time_of(i if b < i else j))
            i = j
        return found


class PitchMeter:
    """The amplitude of each of `hertz` in a window of `size` frames of one channel: Goertzel's
    measure through a Hann window, as dot products (plain Python)."""

    RATE = SinkRecorder.RATE

    def __init__(self, size, hertz):
        hann = [0.5 - 0.5 * math.cos(2 * math.pi * i / (size - 1)) for i in range(size)]
        self.size = size
        self.templates = [[[h * f(2 * math.pi * hz * i / self.RATE) for i, h in enumerate(hann)]
                           for f in (math.cos, math.sin)] for hz in hertz]
        self.scale = 2 / sum(hann)  # from a dot product's size to the sine's amplitude

    def window(self, samples, frame):
        """The interleaved 16-bit stereo frames from `frame` on, or None where all are silent."""
        window = array.array("h")
        window.frombytes(bytes(samples[frame * 4: (frame + self.size) * 4]))
        return None if window.count(0) == len(window) else window

    def levels(self, window):
        """For the left, then the right channel of interleaved `window`: each pitch's level."""
        return [[self.scale * math.hypot(sum(map(operator.mul, side, cos)),
                                         sum(map(operator.mul, side, sin)))
                 for cos, sin in self.templates]
                for side in (window[0::2], window[1::2])]


class ArrivalDecoder:
    """The values an arrival's sound carries: its four notes told apart by their pitches, a high
    one (ONE_HZ) for 1 and a low one (ZERO_HZ) for 0, the most significant first, and its column
    by the side it sounds on. Plain Python: in windows of WINDOW frames every HOP frames, the
    level of each pitch on each side (Goertzel's measure through a Hann window, as dot
    products); windows in which the sink is silent are skipped. A note is a run of at least
    MIN_WINDOWS windows in which one of the two pitches is over ON (a dip of fewer than
    END_WINDOWS windows within it aside); four notes, each begun within NEXT_NOTE seconds of
    the one before and one in each slot of NOTE_STEP, are an arrival; fewer before such a
    silence, or a slot left empty, are counted as garbled."""

    RATE = SinkRecorder.RATE
    ZERO_HZ, ONE_HZ = 2093, 3136
    WINDOW = 480  # 10 ms: pitches 100 Hz apart are told apart, a 15 ms gap holds a silent window
    HOP = 120  # 2.5 ms
    ON = 0.06 * 32768  # an arrival's note is 35% of full scale on its louder side
    MIN_WINDOWS = 4  # a note sounds in at least this many windows (its length is 40 ms)
    # A note ends after this many windows without it: fewer are a dip where the recording lost
    # frames (a jump of phase within a window cancels its level), which split a note in two
    # and shifted the bits after it; between two notes, 15 ms, at least four windows are silent.
    END_WINDOWS = 3
    ONE_NOTE = 0.080  # the runs of one note end within this of its start (see close)
    MERGE_GAP = 0.025  # the longest silence a note's runs are waited for across
    NOTE_STEP = 0.055  # notes of an arrival begin 55 ms apart
    # A note begins at most this long after the one before: 55 ms, and a gap in the sound (the
    # stream running dry delays the rest); a note lost leaves 110 ms.
    NEXT_NOTE = 0.088

    def __init__(self):
        self.meter = PitchMeter(self.WINDOW, (self.ZERO_HZ, self.ONE_HZ))
        self.at = 0  # the first frame of the next window
        # The note sounding: [first window's frame, bit, windows, left, right, windows since].
        self.note = None
        # The notes of the arrival being heard: (first frame, bit, left, right, slot).
        self.notes = []
        self.done = -1  # the frame the last arrival's last note ends by
        self.held = None  # a note ended, kept until it is known whether its rest follows
        self.held_end = 0
        self.arrivals = []  # every arrival: {t (wall clock), frame, value, column}
        self.garbled = 0

    def decode(self, samples):
        """Reads on in `samples` (all the interleaved 16-bit stereo bytes so far); returns the
        arrivals completed."""
        found = []
        frames = len(samples) // 4
        while self.at + self.WINDOW <= frames:
            window = self.meter.window(samples, self.at)
            sound = None
            if window:
                (l0, l1), (r0, r1) = self.meter.levels(window)
                if max(l0, l1, r0, r1) > self.ON:
                    sound = (1 if max(l1, r1) > max(l0, r0) else 0, max(l0, l1), max(r0, r1))
            found += self.window(self.at, sound)
            self.at += self.HOP
        return found

    def window(self, frame, sound):
        found = []
        note = self.note
        if note:
            if sound and sound[0] == note[1]:
                note[2] += 1
                note[3] += sound[1]
                note[4] += sound[2]
                note[5] = 0
                return found
            note[5] += 1
            if sound is None and note[5] < self.END_WINDOWS:
                return found  # a dip within the note: frames the recording lost
            self.note = None
            if note[2] >= self.MIN_WINDOWS:
                found += self.close(note[:5], frame)
        if self.held and not sound and frame - self.held_end > self.MERGE_GAP * self.RATE:
            found += self.add_note(self.held)
            self.held = None
        if sound:
            self.note = [frame, sound[0], 1, sound[1], sound[2], 0]
        elif (self.notes and not self.held
              and frame - self.notes[-1][0] > self.NEXT_NOTE * self.RATE):
            self.garbled += 1
            self.notes = []
        return found

    def close(self, note, end):
        """A run of one pitch has ended at frame `end`. It is held until the next run ends or
        MERGE_GAP has passed: a gap in the sound (the stream running dry inserts silence) cuts
        a note in two runs of the same pitch, which end within ONE_NOTE of the first's start
        (a note's last run ends about 50 ms after it began, later by the gap), where the next
        note of the same pitch ends about 100 ms after it."""
        held = self.held
        if held and held[1] == note[1] and end - held[0] <= self.ONE_NOTE * self.RATE:
            self.held = [held[0], held[1], held[2] + note[2], held[3] + note[3], held[4] + note[4]]
            self.held_end = end
            return []
        found = self.add_note(held) if held else []
        self.held, self.held_end = note, end
        return found

    def add_note(self, note):
        first, bit, _, left, right = note
        step = self.NOTE_STEP * self.RATE
        if first < self.done:
            return []  # the rest of an arrival's last note, cut by a gap in the sound
        if self.notes and first - self.notes[-1][0] > self.NEXT_NOTE * self.RATE:
            self.garbled += 1
            self.notes = []
        # Each note in its slot by when it began: the rest of a note cut by a gap in the sound
        # (the stream running dry inserts silence) begins within its note's slot.
        slot = int((first - self.notes[0][0]) / step + 0.25) if self.notes else 0
        if self.notes and slot == self.notes[-1][4]:
            return []
        self.notes.append((first, bit, left, right, slot))
        if slot < 3:
            return []
        notes, self.notes = self.notes, []
        self.done = first + step
        if [n[4] for n in notes] != [0, 1, 2, 3]:
            self.garbled += 1
            return []
        value = sum(n[1] << (3 - n[4]) for n in notes)
        left = sum(n[2] for n in notes)
        right = sum(n[3] for n in notes)
        column = 0 if left > 2.5 * right else 2 if right > 2.5 * left else 1
        arrival = {"t": now(), "frame": notes[0][0], "value": value, "column": column}
        self.arrivals.append(arrival)
        return [arrival]


class AnswerCues:
    """Whether the sound after each answer the game judged tells its result, read from the
    recording afterwards: a hit rises from 880 to 1320 Hz, a chain three times to 1760 Hz, a miss
    falls from 220 to 150 Hz; no arrival's note is below 2 kHz. Around each answer (AROUND), in
    windows of WINDOW frames every HOP, the level of one pitch near the end of each rise or in
    the fall (Goertzel's measure through a Hann window): the miss's, the chain's top, and the
    hit's top, which a chain passes too. A pitch is heard when it is over ON on either side."""

    RATE = SinkRecorder.RATE
    WINDOW = 960  # 20 ms: pitches 100 Hz apart are told apart, and a 150 Hz cycle fits three times
    HOP = 480
    AROUND = (-0.08, 0.25)  # the sound begins about 15 ms after the key; keys are 0.6 s apart
    PITCHES = {"miss": 185, "chain": 1650, "hit": 1250}
    ON = 0.04 * 32768  # a hit is 25% of full scale; its rise passes a pitch within a window

    def __init__(self):
        self.meter = PitchMeter(self.WINDOW, self.PITCHES.values())

    def heard(self, samples, first, last):
        """The cues heard between frames `first` and `last`: "miss", "chain", "hit" or None."""
        found = set()
        for at in range(max(0, first), last - self.WINDOW, self.HOP):
            window = self.meter.window(samples, at)
            if not window:
                continue
            for side in self.meter.levels(window):
                found.update(cue for cue, level in zip(self.PITCHES, side) if level > self.ON)
        return next((cue for cue in ("miss", "chain", "hit") if cue in found), None)

    def check(self, recorder, wall_minus_mono, answers):
        """`answers`: (wall-clock time raised, "hit" or "miss") of each judged answer. Returns
        for each the cue heard after it (a hit is told by a hit's sound or a chain's)."""
        reads = recorder.reads
        heard = []
        for t, _ in answers:
            mono = t - wall_minus_mono
            # The frame recorded at `mono`: the read at or after it, less what came since.
            i = bisect.bisect_left(reads, mono, key=operator.itemgetter(1))
            if i >= len(reads):
                heard.append(None)
                continue
            frames, read_at = reads[i]
            at = frames - int((read_at - mono) * self.RATE)
            heard.append(self.heard(recorder.samples, at + int(self.AROUND[0] * self.RATE),
                                    at + int(self.AROUND[1] * self.RATE)))
        return heard


class ArrivalEar(SinkRecorder):
    """The values the game's sounds carry, heard as they play: the null sink's monitor read live
    (the recorder above) and decoded as it comes (ArrivalDecoder)."""

    def __init__(self, env):
        self.decoder = ArrivalDecoder()
        self.heard = collections.deque()  # arrivals not yet taken by the player
        self.wall_minus_mono = now() - time.monotonic()
        # A player hears a value 600 ms after its sound at the soonest: reads every 20 ms cost
        # less than every 2 ms, and a reader that falls behind loses frames.
        super().__init__(env, latency_ms=20)

    def listen(self):
        self.heard.extend(self.decoder.decode(self.samples))

    def take(self):
        """The arrivals heard since the last call."""
        taken = []
        while self.heard:
            taken.append(self.heard.popleft())
        return taken


def measure_sound(session, keys):
    session.start_game(sound=True)
    time.sleep(1)
    recorder = SinkRecorder(session.env)
    xtest = XTest(session.env["DISPLAY"])
    time.sleep(1)
    events = []  # (monotonic time, what)
    mono_minus_wall = time.monotonic() - now()
    waiting = collections.deque()  # values raised, not answered
    events.append((time.monotonic(), "start"))
    session.key("ctrl+n")
    typed = 0
    due = None
    language = session.language
    played = 0  # the tones of the game's trace read so far
    while typed < keys:
        for t, text in session.trace.poll():
            for part in parts_of(text):
                kind = kind_of(language, part)
                events.append((t + mono_minus_wall, kind or part))
                if kind == "game over":
                    keys = typed
        # With Sound on an arrival is told by its notes alone: the values come from the trace of
        # the tones played.
        for t, _, hertz in session.trace.played[played:]:
            value = arrival_value(hertz)
            if value is not None:
                events.append((t + mono_minus_wall, "arrival"))
                waiting.append(value)
                # Between two ticks: the arrival's sound has ended, the next is far off.
                due = t + mono_minus_wall + 0.4
        played = len(session.trace.played)
        if due and time.monotonic() >= due and waiting:
            due = None
            value = waiting.popleft()
            # Every fourth key a wrong one: the miss has its sound too.
            if typed % 4 == 3:
                waiting.appendleft(value)
                value = (value + 1) % 16
            events.append((xtest.key(format(value, "x")), "key"))
            typed += 1
        time.sleep(0.002)
    time.sleep(1)
    session.trace.poll()
    recorder.stop(keep=session.path("sink"))
    return events, recorder.sounds(), recorder.cuts()


def report_sound(events, sounds, cuts):
    print("\n== Key to sound on the null sink")
    keys = [t for t, what in events if what == "key"]
    delays = []
    for k in keys:
        after = [s for s in sounds if s["t"] >= k - 0.005]
        if after and after[0]["t"] - k < 0.3:
            delays.append((after[0]["t"] - k) * 1000)
    if delays:
        q = (statistics.quantiles(delays, n=20, method="inclusive") if len(delays) >= 2
             else delays * 19)
        print(f"   keys {len(keys)}, sounds found for {len(delays)}: median {statistics.median(delays):.1f} ms,"
              f" quartiles {q[4]:.1f} and {q[14]:.1f}, min {min(delays):.1f},"
              f" 10% {q[1]:.1f}, 90% {q[17]:.1f}, max {max(delays):.1f} ms")
    start = next(t for t, what in events if what == "start")
    print(f"   edges of a sound cut by a gap in the stream (at full level, not faded): {len(cuts)}"
          + (" at " + ", ".join(f"{t - start:.3f} s" for t in cuts) if cuts else ""))
    print("   sounds heard (s from the start; the event it follows; length; level L/R dBFS; pitch):")
    for s in sounds:
        before = [(t, what) for t, what in events if t <= s["t"] + 0.005]
        label = f"{before[-1][1]} +{(s['t'] - before[-1][0]) * 1000:.0f} ms" if before else "?"
        print(f"   {s['t'] - start:7.3f}  {label:22} {s['ms']:5.0f} ms  {s['left']:6.1f}/{s['right']:6.1f}"
              f"  {s['hz']:5.0f} Hz")
    return delays


def reread(base, seconds, read_ms, build, wpm, excerpt):
    """The figures again from the folders a run kept (--keep): what the game raised and what
    Orca spoke. The start is taken as 1.5 s (the first tick) before the first text raised."""
    for name in sorted(os.listdir(base)):
        folder = os.path.join(base, name)
        if not os.path.exists(os.path.join(folder, "raised.tsv")):
            continue
        who, language, _, echo = name.split("-")
        session = types.SimpleNamespace(language=language, sound=True, wpm=wpm,
                                        trace=types.SimpleNamespace(raised=[], sent=[]))
        with open(os.path.join(folder, "raised.tsv")) as f:
            for line in f:
                t, _, text = line.rstrip("\n").partition("\t")
                session.trace.raised.append((float(t), text))
        session.trace.sent = session.trace.raised
        speech = SpeechLog(os.path.join(folder, "speech.log"))
        speech.poll()
        start = session.trace.raised[0][0] - 1.5
        over = next((t for t, text in session.trace.raised
                     if any(kind_of(language, p) == "game over" for p in parts_of(text))), None)
        answers = sum(1 for _, text in session.trace.raised if kind_of(language, text) in
                      ("hit", "miss"))
        result = {"start": start, "over_at": over, "speech": speech, "keys": answers, "tour": []}
        ear_file = os.path.join(folder, "ear.tsv")
        if os.path.exists(ear_file):
            with open(ear_file) as f:
                garbled = int(f.readline().split("\t")[1])
                arrivals = [{"t": float(t), "value": int(v), "column": int(c)}
                            for t, v, c, *_ in (line.split("\t") for line in f)]
            result["ear"] = {"arrivals": arrivals, "garbled": garbled}
            answers_file = os.path.join(folder, "answers.tsv")
            if os.path.exists(answers_file):
                with open(answers_file) as f:
                    result["ear"]["answers"] = [
                        (float(t), kind, None if cue == "None" else cue)
                        for t, kind, cue in (line.rstrip("\n").split("\t") for line in f)]
        print(f"\n== {who.capitalize()} player in the window, {language}, Orca's key echo {echo}"
              " (read again)")
        report_blind(session, result, seconds, read_ms, build)
        print_speech_excerpt(session, result, excerpt)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--seconds", type=int, default=200)
    parser.add_argument("--read-ms", type=int, default=600)
    parser.add_argument("--languages", default="en,de")
    parser.add_argument("--keys", type=int, default=40)
    parser.add_argument("--only", choices=["blind", "sound"])
    parser.add_argument("--key-echo", choices=["on", "off", "both"], default="on",
                        help="Orca's key echo (on: Orca's default; both: a run of each)")
    parser.add_argument("--excerpt", type=int, default=12)
    parser.add_argument("--player", choices=["blind", "sighted", "both"], default="blind",
                        help="sighted: a player in the same window who sees each value as the "
                        "game raises it; Orca speaks on, so that what it says at every level is "
                        "counted")
    parser.add_argument("--slip", type=int, default=0, metavar="N",
                        help="every Nth key a neighbouring value (a miss), then the right one")
    parser.add_argument("--wpm", type=int, default=175,
                        help="the speech rate in words a minute at Orca's default rate")
    parser.add_argument("--ear", choices=["on", "off"], default="on",
                        help="on: the blind player also hears each arriving value in the "
                        "game's sound (decoded from the null sink); off: it knows only what "
                        "Orca speaks")
    parser.add_argument("--keep", help="keep the session folders here")
    parser.add_argument("--reread", metavar="DIR",
                        help="print the figures again from the folders kept in DIR")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    if args.reread:
        reread(args.reread, args.seconds, args.read_ms, build, args.wpm, args.excerpt)
        return
    base = args.keep or tempfile.mkdtemp(prefix="nibblox-by-ear-")
    os.makedirs(base, exist_ok=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        if args.only != "sound":
            echoes = {"on": [True], "off": [False], "both": [True, False]}[args.key_echo]
            players = {"blind": [False], "sighted": [True], "both": [False, True]}[args.player]
            runs = [(lang, echo, sighted) for sighted in players for echo in echoes
                    for lang in args.languages.split(",")]
            for i, (language, echo, sighted) in enumerate(runs):
                who = "sighted" if sighted else "blind"
                name = f"{who}-{language}-echo-{'on' if echo else 'off'}"
                session = Session(os.path.join(base, name), language, build, args.wpm)
                try:
                    session.start(screen_reader=True, key_echo=echo)
                    result = play_blind(session, args.seconds, args.read_ms, stats_tour=i == 0,
                                        sighted=sighted, slip=args.slip, ear=args.ear == "on")
                finally:
                    session.stop()
                print(f"\n== {who.capitalize()} player in the window, {language}, Orca's key echo "
                      f"{'on' if echo else 'off'}")
                report_blind(session, result, args.seconds, args.read_ms, build)
                print_speech_excerpt(session, result, args.excerpt)
        if args.only != "blind":
            session = Session(os.path.join(base, "sound"), "en", build)
            try:
                session.start(screen_reader=False)
                if not session.sound:
                    print("\n== Key to sound: PulseAudio did not start; not measured")
                else:
                    events, sounds, cuts = measure_sound(session, args.keys)
            finally:
                session.stop()
            if session.sound:
                report_sound(events, sounds, cuts)
    finally:
        if not args.keep:
            shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    main()
