#!/usr/bin/env python3
"""scripts/check_layers over small planted trees: each reach against the layers fails, each reach
along them passes, and the allow-list lets exactly the listed reach through."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check_layers"


def run(root, allowlist=None):
    command = [sys.executable, str(SCRIPT), "--root", str(root)]
    if allowlist is not None:
        command += ["--allowlist", str(allowlist)]
    return subprocess.run(command, capture_output=True, text=True)


def plant(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


class CheckLayers(unittest.TestCase):
    def test_includes(self):
        cases = [
            # (name, including file, include line, fails)
            ("core reaches into a feature", "src/core/network/a.h", '#include "features/auth/domain/s.h"', True),
            ("core/common reaches into core", "src/core/common/a.h", '#include "core/time/clock.h"', True),
            ("shared reaches into a feature", "src/shared/content/a.cpp", '#include "features/x/data/r.h"', True),
            ("core reaches into app", "src/core/a.cpp", "#include <app/app_root.h>", True),
            ("a feature reaches into app", "src/features/x/domain/a.h", '#include "app/app_root.h"', True),
            ("domain reaches into data", "src/features/x/domain/a.h", '#include "features/x/data/r.h"', True),
            ("data reaches into presentation", "src/features/x/data/a.h",
             '#include "features/y/presentation/p.h"', True),
            ("engine reaches into src", "engine/a.cpp", '#include "core/common/bytes.h"', True),
            ("host reaches into src", "host/plugins/a.cpp", '#include "shared/phone/phone.h"', True),
            ("a feature uses core", "src/features/x/data/a.h", '#include "core/network/t.h"', False),
            ("app uses a feature", "src/app/a.cpp", '#include "features/x/presentation/p.h"', False),
            ("presentation uses domain", "src/features/x/presentation/a.h", '#include "features/x/domain/d.h"', False),
            ("core uses core/common", "src/core/time/a.h", '#include "core/common/bytes.h"', False),
            ("host uses the engine", "host/a.cpp", '#include "engine/method_channel.h"', False),
            ("a library header", "src/core/common/a.h", "#include <QObject>", False),
        ]
        for name, including, line, fails in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                plant(root, {including: line + "\n"})
                result = run(root)
                self.assertEqual(result.returncode, 1 if fails else 0, result.stdout + result.stderr)
                if fails:
                    self.assertIn(f"include {including} -> {line.split()[-1][1:-1]}", result.stderr)

    def test_a_file_beside_its_includer_takes_the_includers_layer(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            plant(root, {"src/core/common/a.h": '#include "b.h"\n', "src/core/common/b.h": "\n"})
            self.assertEqual(run(root).returncode, 0)

    def test_links(self):
        cases = [
            ("core links a feature", "src/core", "norvek_area(core DEPS core_common auth_domain Qt6::Core)", True),
            ("shared links a feature", "src/shared/content",
             "target_link_libraries(shared_content PUBLIC\n  core auth_domain)", True),
            ("the engine links core", "engine", "target_link_libraries(engine PUBLIC core_common)", True),
            ("a feature links core", "src/features/auth/domain2", "norvek_area(auth_data DEPS core)", False),
            ("core excludes a folder named like a target", "src/core",
             "norvek_area(core EXCLUDE auth_domain DEPS core_common)", False),
        ]
        base = {
            "src/core/common/CMakeLists.txt": "norvek_area(core_common)\n",
            "src/features/auth/domain/CMakeLists.txt": "norvek_area(auth_domain DEPS core_common)\n",
        }
        for name, folder_name, text, fails in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                files = dict(base)
                files.setdefault("src/core/CMakeLists.txt", "norvek_area(core DEPS core_common)\n")
                files.setdefault("src/shared/content/CMakeLists.txt", "norvek_area(shared_content)\n")
                files[f"{folder_name}/CMakeLists.txt"] = "# links\n" + text + "\n"
                plant(root, files)
                result = run(root)
                self.assertEqual(result.returncode, 1 if fails else 0, result.stdout + result.stderr)

    def test_the_allowlist_lets_through_exactly_what_it_lists(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            plant(root, {
                "src/core/a.h": '#include "features/x/domain/d.h"\n',
                "src/core/b.h": '#include "features/x/domain/e.h"\n',
            })
            allowlist = root / "allow.txt"
            allowlist.write_text("# today's\ninclude src/core/a.h -> features/x/domain/d.h\n")
            result = run(root, allowlist)
            self.assertEqual(result.returncode, 1)
            self.assertNotIn("src/core/a.h", result.stderr)
            self.assertIn("include src/core/b.h -> features/x/domain/e.h", result.stderr)

            allowlist.write_text(allowlist.read_text() + "include src/core/b.h -> features/x/domain/e.h\n"
                                 "include src/core/gone.h -> features/x/domain/f.h\n")
            result = run(root, allowlist)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn("no longer found, remove from the allow-list: include src/core/gone.h", result.stdout)


if __name__ == "__main__":
    unittest.main()
