#!/usr/bin/env python3
"""scripts/run --for N ends everything it started: while it runs, the simulator, pos (and Xvfb
when present) carry a marker in their environment; once the script has exited, no process with
the marker is left.

    run_process_group_test.py <build dir>
"""

import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import uuid
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(sys.argv[1]).resolve()


def marked_processes(marker):
    """Names of the processes whose environment holds the marker (this user's, readable ones)."""
    return [name for _, name in marked(marker)]


def marked_pids(marker):
    return [pid for pid, _ in marked(marker)]


def marked(marker):
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit() or int(entry.name) == os.getpid():
            continue
        try:
            environment = (entry / "environ").read_bytes()
            name = (entry / "comm").read_text().strip()
        except OSError:
            continue
        if marker.encode() in environment.split(b"\0"):
            found.append((int(entry.name), name))
    return found


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class RunProcessGroup(unittest.TestCase):
    def test_nothing_is_left_after_for_5(self):
        marker = f"NORVEK_RUN_PROBE={uuid.uuid4().hex}"
        with tempfile.TemporaryDirectory() as folder:
            env = dict(os.environ)
            env.pop("DISPLAY", None)
            env.pop("WAYLAND_DISPLAY", None)
            env.update({
                "NORVEK_RUN_PROBE": marker.split("=", 1)[1],
                "NORVEK_RUN_BUILD_DIR": str(BUILD),
                "NORVEK_SIM_PORT": str(free_port()),
                "NORVEK_SCREENSHOT": str(Path(folder) / "shot.png"),
                # Its own application data folder: pos allows one process per folder.
                "XDG_DATA_HOME": folder,
            })
            # Output goes to a file: a process left behind would hold a pipe open forever.
            log_path = Path(folder) / "run.log"
            with open(log_path, "w") as log:
                run = subprocess.Popen([str(ROOT / "scripts" / "run"), "--no-build", "--for", "5"], env=env,
                                       stdout=log, stderr=subprocess.STDOUT)
                seen = set()
                deadline = time.monotonic() + 60
                while run.poll() is None and time.monotonic() < deadline:
                    seen.update(marked_processes(marker))
                    time.sleep(0.2)
            output = log_path.read_text()
            self.assertIsNotNone(run.poll(), f"scripts/run did not end: {output}")

            self.assertEqual(run.returncode, 0, output)
            self.assertIn("pos exited with code 0.", output)
            self.assertIn("pos", seen, f"pos never ran: {output}")
            self.assertIn("backoffice_sim", seen, output)
            left = []
            for _ in range(10):  # a killed process may take a moment to leave the table
                left = marked_processes(marker)
                if not left:
                    break
                time.sleep(0.1)
            for pid in marked_pids(marker):  # a failing run must not leave them to the machine
                os.kill(pid, signal.SIGKILL)
            self.assertEqual(left, [], f"left running after scripts/run ended (seen: {sorted(seen)})")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
