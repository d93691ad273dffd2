#!/usr/bin/env python3
"""The development hooks are compiled only into the development profile: the host program's and
the app's start-up sources, preprocessed with each profile's constants exactly as the build
compiles them, name the hook variables under the development profile and never under release.

    development_hooks_test.py <build dir> <release constants dir> <development constants dir>
"""

import json
import shlex
import subprocess
import sys
import unittest
from pathlib import Path

HOOKS = ["NORVEK_SCREENSHOT", "NORVEK_APP_ARGUMENTS_FILE", "NORVEK_APP_CLOSE_AFTER_FIRST_FRAME"]
SOURCES = ["host/main.cpp", "src/app/app_startup.cpp"]
BUILD, RELEASE, DEVELOPMENT = (Path(a) for a in sys.argv[1:4])


def preprocessed(source, constants_dir):
    """The source after the preprocessor, compiled with the build's own flags but the given profile."""
    entries = json.loads((BUILD / "compile_commands.json").read_text())
    entry = next(e for e in entries if e["file"].endswith("/" + source))
    words = shlex.split(entry["command"])
    command = [words[0], f"-I{constants_dir}", "-E", "-P"]
    skip = 0
    for word in words[1:]:
        if skip:
            skip -= 1
        elif word in ("-o", "-MF", "-MT", "-include"):
            skip = 1
        elif word in ("-c", "-MD", "-Winvalid-pch"):
            continue
        else:
            command.append(word)
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(result.stderr[-4000:])
    return result.stdout


class DevelopmentHooks(unittest.TestCase):
    def test_each_hook_is_read_in_development_and_absent_from_release(self):
        development = "".join(preprocessed(s, DEVELOPMENT) for s in SOURCES)
        release = "".join(preprocessed(s, RELEASE) for s in SOURCES)
        for hook in HOOKS:
            with self.subTest(hook):
                self.assertIn(f'"{hook}"', development)
                self.assertFalse(hook in release, f"{hook} is read in a release build")

    def test_the_release_constants_turn_the_hooks_off(self):
        cases = [(RELEASE, "0", "false"), (DEVELOPMENT, "1", "true")]
        for folder, hooks, development in cases:
            with self.subTest(str(folder)):
                text = (folder / "norvek_release_inputs.h").read_text()
                self.assertIn(f"#define NORVEK_DEVELOPMENT_HOOKS {hooks}\n", text)
                self.assertIn(f"kDevelopmentProfile = {development};", text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
