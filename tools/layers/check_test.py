#!/usr/bin/env python3
"""The checks of check.py on small trees made in a temporary folder:
an include of a higher engine sub-folder and a sub-folder with no rank are
found, the includes the order allows are not, and units that include each
other are told as one circle."""
import os
import subprocess
import sys
import tempfile
import unittest

# Nothing is written beside the script.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check  # noqa: E402


class EngineTree(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.saved = check.ROOT
        check.ROOT = self.tmp.name

    def tearDown(self):
        check.ROOT = self.saved
        self.tmp.cleanup()

    def write(self, path, *includes):
        full = os.path.join(self.tmp.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write("#pragma once\n" + "".join(f'#include "{inc}"\n' for inc in includes))

    def test_an_include_of_a_higher_sub_folder_fails_and_one_below_passes(self):
        self.write("engine/memory/Words.h", "engine/field/Text.h")
        self.write("engine/field/Text.h", "engine/memory/Room.h")
        self.write("engine/memory/Room.h")
        self.write("engine/Returns.cpp", "engine/field/Text.h", "engine/memory/Room.h")
        self.write("engine/field/Value.cpp", "engine/Returns.h")
        self.write("engine/Returns.h")
        self.assertEqual(check.againstEngineOrder(),
                         ["engine/field/Value.cpp -> engine/Returns.h",
                          "engine/memory/Words.h -> engine/field/Text.h"])

    def test_a_window_sub_folder_including_the_window_fails(self):
        self.write("app/MainWindow.h", "app/widgets/Fit.h")
        self.write("app/widgets/Fit.h")
        self.write("app/planner/Sheet.cpp", "app/MainWindow.h", "app/widgets/Fit.h")
        self.write("app/tests/WindowTest.cpp", "app/MainWindow.h")
        self.assertEqual(check.against(), ["app/planner/Sheet.cpp -> app/MainWindow.h"])

    def test_a_sub_folder_with_no_rank_fails_whatever_it_includes(self):
        self.write("engine/extra/Thing.h", "engine/memory/Room.h")
        self.write("engine/other/Alone.h")
        self.write("engine/memory/Room.h")
        self.assertEqual(check.againstEngineOrder(),
                         ["engine/extra/ has no rank in ENGINE_RANK: engine/extra/Thing.h",
                          "engine/other/ has no rank in ENGINE_RANK: engine/other/Alone.h"])

    def test_a_header_and_its_source_are_one_unit_of_a_circle(self):
        # Returns.cpp and Field.cpp each include the other's header: no
        # header includes another, yet the two units are one circle.
        self.write("engine/Returns.h")
        self.write("engine/Returns.cpp", "engine/Returns.h", "engine/Field.h")
        self.write("engine/Field.h")
        self.write("engine/Field.cpp", "engine/Field.h", "engine/Returns.h")
        self.write("engine/memory/Room.h")
        self.write("engine/Apart.cpp", "engine/memory/Room.h", "engine/Returns.h")
        self.assertEqual(check.engineCircles(), [["engine/Field", "engine/Returns"]])

    def test_units_that_point_one_way_make_no_circle(self):
        self.write("engine/A.h", "engine/B.h")
        self.write("engine/A.cpp", "engine/A.h", "engine/C.h")
        self.write("engine/B.h", "engine/C.h")
        self.write("engine/B.cpp", "engine/B.h")
        self.write("engine/C.h")
        self.assertEqual(check.engineCircles(), [])

    def test_a_circle_the_list_does_not_hold_as_it_stands_fails_and_so_does_a_stale_one(self):
        self.write("engine/Returns.h")
        self.write("engine/Returns.cpp", "engine/Returns.h", "engine/Field.h")
        self.write("engine/Field.h")
        self.write("engine/Field.cpp", "engine/Field.h", "engine/Returns.h")
        self.assertEqual(check.circles_against([["engine/Field", "engine/Returns"]]), [])
        # A unit joins the listed circle: the circle is no longer the listed one.
        self.write("engine/Copy.h")
        self.write("engine/Copy.cpp", "engine/Copy.h", "engine/Returns.h")
        self.write("engine/Field.cpp", "engine/Field.h", "engine/Returns.h", "engine/Copy.h")
        self.assertEqual(check.circles_against([["engine/Field", "engine/Returns"]]),
                         ["a circle among engine units that circles.txt does not list: "
                          "engine/Copy engine/Field engine/Returns",
                          "listed in circles.txt but no longer a circle as listed (write what --circles "
                          "prints): engine/Field engine/Returns"])
        # Nothing listed: any circle fails.
        self.assertEqual(len(check.circles_against([])), 1)


class CallTree(unittest.TestCase):
    """Objects compiled from small sources in a temporary tree, laid out as
    CMake lays out a build."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.saved = check.ROOT
        check.ROOT = self.tmp.name
        self.build = os.path.join(self.tmp.name, "build")

    def tearDown(self):
        check.ROOT = self.saved
        self.tmp.cleanup()

    def compile(self, path, text):
        source = os.path.join(self.tmp.name, path)
        os.makedirs(os.path.dirname(source), exist_ok=True)
        with open(source, "w", encoding="utf-8") as f:
            f.write(text)
        obj = os.path.join(self.build, "CMakeFiles", "core.dir", path + ".o")
        os.makedirs(os.path.dirname(obj), exist_ok=True)
        subprocess.run(["g++", "-c", "-o", obj, source], check=True)

    def test_a_call_up_the_layers_fails_as_an_include_would_and_a_call_down_passes(self):
        self.compile("efile/core/Filing.cpp", "void fill(); int filingForm() { fill(); return 1; }")
        self.compile("forms/Registry.cpp", "int filingForm(); void fill() {} int registry() { return filingForm(); }")
        self.assertEqual(check.callsAgainst(self.build),
                         ["forms/Registry.cpp -> filingForm() (defined in efile/core/Filing.cpp)"])

    def test_engine_and_window_sub_folders_keep_their_order_for_calls(self):
        self.compile("engine/cascade/Store.cpp", "void store() {}")
        self.compile("engine/model/Access.cpp", "void store(); void access() { store(); }")
        self.compile("app/MainWindow.cpp", "void sheet(); void window() { sheet(); }")
        self.compile("app/planner/Sheet.cpp", "void window(); void sheet() { window(); }")
        self.assertEqual(check.callsAgainst(self.build),
                         ["app/planner/Sheet.cpp -> window() (defined in app/MainWindow.cpp)",
                          "engine/model/Access.cpp -> store() (defined in engine/cascade/Store.cpp)"])

    def test_subsystems_of_one_layer_that_call_each_other_both_ways_fail(self):
        self.compile("review/core/Check.cpp", "void print(); void check() { print(); }")
        self.compile("print/core/Print.cpp", "void check(); void print() { check(); }")
        self.compile("storage/Save.cpp", "void check(); void save() { check(); }")
        self.assertEqual(check.callsAgainst(self.build),
                         ["print/core/Print.cpp -> check() (defined in review/core/Check.cpp)",
                          "review/core/Check.cpp -> print() (defined in print/core/Print.cpp)"])

    def test_a_call_bound_to_a_weak_definition_up_the_layers_fails(self):
        # The engine declares a template's instantiation and the interview
        # makes it: the engine's use binds to the interview's weak copy. An
        # inline function every user defines for itself passes.
        tree = "template <class T> struct Tree { Tree(); }; template <class T> Tree<T>::Tree() {}\n"
        self.compile("engine/model/Return.cpp",
                     "template <class T> struct Tree { Tree(); }; extern template struct Tree<int>;\n"
                     "inline int shared() { return 2; }\n"
                     "int ret() { Tree<int> t; return shared(); }")
        self.compile("interview/model/Trees.cpp", tree + "template struct Tree<int>;\n"
                     "inline int shared() { return 2; } int trees() { return shared(); }")
        calls = check.callsAgainst(self.build)
        self.assertEqual(len(calls), 1, calls)
        self.assertTrue(calls[0].startswith("engine/model/Return.cpp -> Tree<int>::Tree()"), calls)
        self.assertTrue(calls[0].endswith("(defined in interview/model/Trees.cpp)"), calls)

    def test_a_build_without_objects_is_told_not_passed(self):
        os.makedirs(self.build)
        self.assertIsNone(check.callsAgainst(self.build))


if __name__ == "__main__":
    unittest.main()
