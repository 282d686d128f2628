"""Synthesised sounds: the background loop and the effects, written as WAV and encoded to MP3 by lame."""

import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 44100


def _t(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def _env(t, attack, decay):
    return np.minimum(t / attack, 1.0) * np.exp(-np.maximum(t - attack, 0.0) / decay)


def _note(freq, seconds, partials, attack=0.004, decay=0.3):
    """Sum of partials (ratio, level, decay factor), each with its own exponential decay."""
    t = _t(seconds)
    out = np.zeros_like(t)
    for ratio, level, dk in partials:
        out += level * np.sin(2 * np.pi * freq * ratio * t) * _env(t, attack, decay * dk)
    return out


def _mix(length, events):
    """events: (start seconds, samples, gain); returns a buffer of length seconds."""
    buf = np.zeros(int(round(length * RATE)))
    for start, samples, gain in events:
        i = int(round(start * RATE))
        j = min(len(buf), i + len(samples))
        if j > i:
            buf[i:j] += gain * samples[:j - i]
    return buf


def _hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


BELL = [(1, 1.0, 1.0), (2, 0.35, 0.5), (3.01, 0.12, 0.3), (4.2, 0.06, 0.2)]
SOFT = [(1, 1.0, 1.0), (2, 0.18, 0.6), (3, 0.05, 0.4)]


def button():
    t = _t(0.09)
    f = 720 + 380 * np.exp(-t / 0.012)
    phase = 2 * np.pi * np.cumsum(f) / RATE
    return 0.55 * np.sin(phase) * _env(t, 0.002, 0.018)


def marble():
    t = _t(0.16)
    out = (0.5 * np.sin(2 * np.pi * 2350 * t) * _env(t, 0.0008, 0.022)
           + 0.3 * np.sin(2 * np.pi * 3710 * t) * _env(t, 0.0008, 0.014)
           + 0.18 * np.sin(2 * np.pi * 5830 * t) * _env(t, 0.0008, 0.008)
           + 0.35 * np.sin(2 * np.pi * 310 * t) * _env(t, 0.002, 0.02))
    return 0.7 * out


def human_player():
    notes = [(0.0, 84), (0.09, 88), (0.18, 91), (0.27, 96)]
    return 0.35 * _mix(0.9, [(s, _note(_hz(m), 0.7, BELL, decay=0.22), 1.0) for s, m in notes])


def alert():
    notes = [(0.0, 81), (0.16, 76)]
    return 0.45 * _mix(0.6, [(s, _note(_hz(m), 0.45, SOFT, attack=0.01, decay=0.12), 1.0) for s, m in notes])


def wrong():
    def bonk(freq):
        t = _t(0.16)
        f = freq * (1 - 0.12 * t / 0.16)
        phase = 2 * np.pi * np.cumsum(f) / RATE
        return (np.sin(phase) + 0.25 * np.sin(3 * phase)) * _env(t, 0.004, 0.05)
    return 0.45 * _mix(0.36, [(0.0, bonk(233), 1.0), (0.15, bonk(196), 1.0)])


def rank():
    arp = [(0.0, 72), (0.1, 76), (0.2, 79), (0.3, 84)]
    events = [(s, _note(_hz(m), 0.6, BELL, decay=0.2), 0.8) for s, m in arp]
    for m in (72, 76, 79, 84, 88):
        events.append((0.45, _note(_hz(m), 1.2, BELL, attack=0.01, decay=0.45), 0.45))
    rng = np.random.RandomState(5)
    for k in range(8):
        events.append((0.5 + 0.1 * k, _note(_hz(96 + rng.choice([0, 4, 7, 12])), 0.3, BELL, decay=0.08), 0.25))
    return 0.3 * _mix(1.8, events)


BPM = 76
BEAT = 60.0 / BPM
BARS = 16
# F major, calm: Fmaj7, Dm7, Bbmaj7, C6, as chord tones in MIDI numbers.
CHORDS = [(53, [65, 69, 72, 76]), (50, [62, 65, 69, 72]), (46, [62, 65, 69, 70]), (48, [64, 67, 69, 72])]
SCALE = [65, 67, 69, 72, 74, 77, 79, 81]


def _pad(midis, seconds):
    t = _t(seconds)
    env = np.minimum(t / 0.6, 1.0) * np.minimum((seconds - t) / 0.8, 1.0)
    out = np.zeros_like(t)
    for m in midis:
        for detune in (-0.12, 0.12):
            f = _hz(m + detune)
            out += np.sin(2 * np.pi * f * t) + 0.15 * np.sin(4 * np.pi * f * t)
    return out * np.clip(env, 0, 1) / len(midis)


def bgm():
    bar = 4 * BEAT
    length = BARS * bar
    rng = np.random.RandomState(2024)
    events = []
    for b in range(BARS):
        root, tones = CHORDS[b % 4]
        start = b * bar
        last = b == BARS - 1
        events.append((start, _pad([m - 12 for m in tones[:3]], bar + (0 if last else 0.8)), 0.16))
        events.append((start, _note(_hz(root - 12), bar * 0.9, SOFT, attack=0.02, decay=0.9), 0.32))
        if not last:
            events.append((start + 2 * BEAT, _note(_hz(root - 5), bar * 0.45, SOFT, attack=0.02, decay=0.6), 0.2))
        pattern = [0, 1, 2, 3, 2, 1, 2, 3] if b % 2 == 0 else [0, 2, 1, 3, 2, 3, 1, 2]
        for k, idx in enumerate(pattern[:2] if last else pattern):
            events.append((start + k * BEAT / 2, _note(_hz(tones[idx]), 1.2, BELL, decay=0.35), 0.13))
        if 4 <= b < BARS - 1:
            for beat in range(4):
                if rng.rand() < (0.65 if beat % 2 == 0 else 0.35):
                    choice = [m for m in SCALE if any((m - t) % 12 == 0 for t in tones)] or SCALE
                    m = int(rng.choice(choice)) + 12
                    events.append((start + beat * BEAT + (BEAT / 2 if rng.rand() < 0.25 else 0),
                                   _note(_hz(m), 1.0, BELL, attack=0.006, decay=0.3), 0.12))
    # Every note starts a little after the loop point, so the loop joins at near silence.
    events = [(start + 0.03, samples, gain) for start, samples, gain in events]
    buf = _mix(length + 4.0, events)
    tail = buf[int(round(length * RATE)):]
    out = buf[:int(round(length * RATE))].copy()
    out[:len(tail)] += tail
    fade = int(0.03 * RATE)
    out[-fade:] *= np.linspace(1, 0, fade)
    out[:int(0.003 * RATE)] *= np.linspace(0, 1, int(0.003 * RATE))
    return 0.85 * out / max(1e-9, np.max(np.abs(out)))


def _write_wav(path, samples):
    data = np.clip(samples, -1, 1)
    pcm = (data * 32000).astype("<i2").tobytes()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm)


def _mp3(path, samples, bitrate):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        _write_wav(wav, samples)
        done = subprocess.run(["lame", "--silent", "--noreplaygain", "-m", "m", "-q", "2", "--cbr", "-b",
                               str(bitrate), wav, path], capture_output=True, check=False)
        if done.returncode != 0:
            sys.exit("lame failed: " + done.stderr.decode("utf-8", "replace"))


def write_all(out_dir):
    effects = {"effect_button.mp3": button, "effect_alert.mp3": alert, "effect_human_player.mp3": human_player,
               "effect_marble.mp3": marble, "effect_rank.mp3": rank}
    for name, make in effects.items():
        _mp3(os.path.join(out_dir, name), make(), 64)
    _write_wav(os.path.join(out_dir, "effect_wrong.wav"), wrong())
    _mp3(os.path.join(out_dir, "bgm.mp3"), bgm(), 48)
    for name in sorted(os.listdir(out_dir)):
        print(f"sounds/{name} {os.path.getsize(os.path.join(out_dir, name)) // 1024} KiB")
