# SPDX-License-Identifier: MIT
"""GIMP on the display in DISPLAY, with a profile of its own, taking the
clipboard by its "Paste as New Image" (Shift+Ctrl+V typed into its window as
a person types it, xdotool), the new image then read through its Script-Fu
console on standard input (gimp -b -): its size and resolution, and its
pixels as GIMP's PNG export saves them.

    with Gimp(env, profile) as gimp:
        width, height, (x_dpi, y_dpi) = gimp.paste_as_new_image("pasted.png")

(Script-Fu's own gimp-edit-paste-as-new-image reads GIMP's internal buffer,
not the desktop's clipboard: only the menu's command pastes from it.)
"""
import os
import re
import shutil
import subprocess
import time

PATIENCE = 60
WINDOW = "GNU Image Manipulation Program"
# Each image GIMP has open, as (id width height (x-resolution y-resolution)),
# and then the word end.
QUERY = """(let ((port (open-output-file "%s")))
  (for-each (lambda (image)
              (write (list image (car (gimp-image-width image)) (car (gimp-image-height image))
                           (gimp-image-get-resolution image)) port))
            (vector->list (cadr (gimp-image-list))))
  (write 'end port)
  (close-output-port port))"""

# The image's layer saved as a PNG.
SAVE = """(file-png-save-defaults RUN-NONINTERACTIVE %d
  (car (gimp-image-get-active-drawable %d)) "%s" "%s")"""


class Gimp:
    def __init__(self, env, profile):
        self.env = dict(env, GIMP2_DIRECTORY=profile)
        self.profile = profile
        self.process = None

    def __enter__(self):
        gimp = shutil.which("gimp")
        if not gimp:
            raise RuntimeError("GIMP is not installed (Debian's gimp)")
        os.makedirs(self.profile, exist_ok=True)
        # No fonts, no brushes or patterns, no splash: only the window.
        self.process = subprocess.Popen([gimp, "--no-fonts", "--no-data", "--no-splash",
                                         "--new-instance", "--batch-interpreter",
                                         "plug-in-script-fu-eval", "--batch", "-"],
                                        env=self.env, stdin=subprocess.PIPE, text=True,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = self._wait(lambda: (self._xdotool("search", "--onlyvisible", "--name",
                                                        "^" + WINDOW + "$").split() or [None])[0],
                                 "GIMP's window")
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            try:
                self.process.stdin.write("(gimp-quit 1)\n")
                self.process.stdin.close()
                self.process.wait(20)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()

    def _xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=PATIENCE).stdout.strip()

    def _wait(self, found, what):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"GIMP ended (status {self.process.returncode}) before {what}")
            value = found()
            if value:
                return value
            time.sleep(0.2)
        raise RuntimeError(f"no {what} after {PATIENCE} s")

    def images(self):
        """{id: (width, height, (x_dpi, y_dpi))} of the images GIMP has open."""
        result = os.path.join(self.profile, "images.scm")
        if os.path.exists(result):
            os.remove(result)
        self.process.stdin.write(" ".join((QUERY % result).split()) + "\n")
        self.process.stdin.flush()

        def answer():
            if os.path.exists(result):
                with open(result) as f:
                    text = f.read()
                return text if text.endswith("end") else None
        text = self._wait(answer, "Script-Fu's answer")
        return {int(i): (int(w), int(h), (float(x), float(y))) for i, w, h, x, y in
                re.findall(r"\((\d+) (\d+) (\d+) \(([\d.]+) ([\d.]+)\)\)", text)}

    def paste_as_new_image(self, saved):
        """The clipboard pasted as a new image: its (width, height, (x_dpi,
        y_dpi)); the image saved as the PNG `saved` by GIMP's PNG export."""
        before = self.images()
        self._xdotool("windowfocus", "--sync", self.window)
        self._xdotool("key", "--clearmodifiers", "shift+ctrl+v")
        new = self._wait(lambda: [(i, image) for i, image in self.images().items()
                                  if i not in before], "the pasted image")
        image, pasted = new[0]
        self.process.stdin.write(" ".join((SAVE % (image, image, saved, saved)).split()) + "\n")
        self.process.stdin.flush()
        self._wait(lambda: os.path.exists(saved) and os.path.getsize(saved) > 0
                   and subprocess.run(["convert", saved, "null:"], capture_output=True,
                                      timeout=PATIENCE).returncode == 0, "the saved PNG")
        return pasted
