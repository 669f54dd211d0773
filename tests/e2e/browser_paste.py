# SPDX-License-Identifier: MIT
"""A real Chromium (not headless: a headless one has no X clipboard) on the
display in DISPLAY, driven through its DevTools protocol over a pipe: a page
with an editable paragraph, the caret put at its end, Ctrl+V typed into the
window as a person types it (xdotool), and the paragraph's markup read back.

    with Chromium(env, profile, "Text before.") as browser:
        html = browser.paste()
"""
import json
import os
import shutil
import subprocess
import time

PATIENCE = 60
PAGE = ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>paste here</title></head>"
        "<body><div id='editor' contenteditable='true'>%s</div></body></html>")


class Chromium:
    def __init__(self, env, profile, text):
        """The editable paragraph holds `text` at first."""
        self.env, self.profile, self.text = env, profile, text
        self.process = None
        self._next_id = 0
        self._session = None

    def __enter__(self):
        chromium = shutil.which("chromium")
        if not chromium:
            raise RuntimeError("chromium is not installed (Debian's chromium)")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        # The protocol's pipe is the browser's descriptors 3 (in) and 4 (out),
        # kept open through the start.
        def fds():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)
        flags = ["--remote-debugging-pipe", "--no-first-run", "--no-default-browser-check",
                 "--disable-gpu", "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--password-store=basic", "--window-position=0,0",
                 "--window-size=800,600", f"--user-data-dir={self.profile}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium will not start as root without it
        # As an application window: no address bar to take the focus or the paste.
        page = "data:text/html;charset=utf-8," + (PAGE % self.text).replace("#", "%23")
        self.process = subprocess.Popen([chromium, *flags, "--app=" + page], env=self.env,
                                        preexec_fn=fds, pass_fds=(3, 4),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        return self

    def __exit__(self, *exc):
        try:
            self.call("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            os.close(fd)

    def _read_message(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._from_browser, 65536)
            if not chunk:
                raise RuntimeError("Chromium closed its DevTools pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=None, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read_message()
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer["result"]

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", self._session, expression=expression,
                           returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def open_editor(self):
        """The page's editable paragraph clicked into, the caret at its end."""
        deadline = time.monotonic() + PATIENCE
        while True:
            targets = self.call("Target.getTargets")["targetInfos"]
            pages = [t for t in targets if t["type"] == "page"]
            if pages:
                break
            if time.monotonic() > deadline:
                raise RuntimeError("Chromium opened no page")
            time.sleep(0.1)
        self._session = self.call("Target.attachToTarget", targetId=pages[0]["targetId"],
                                  flatten=True)["sessionId"]
        # The data page itself, loaded (a page attached to early may still be
        # the blank one Chromium starts with).
        while self.evaluate("document.readyState === 'complete' && "
                            "document.getElementById('editor') !== null") is not True:
            if time.monotonic() > deadline:
                raise RuntimeError("the page did not load")
            time.sleep(0.1)
        window = self.window()
        # The paragraph's middle, in the window: below whatever frame the
        # browser draws above the page.
        x, y = self.evaluate("""(() => {
            const box = document.getElementById('editor').getBoundingClientRect();
            return [Math.round(box.left + box.width / 2),
                    Math.round(outerHeight - innerHeight + box.top + box.height / 2)];
        })()""")
        for command in (["mousemove", "--window", window, str(x), str(y)], ["click", "1"]):
            subprocess.run(["xdotool", *command], env=self.env, check=True, timeout=PATIENCE)
        self.evaluate("""(() => {
            const editor = document.getElementById('editor');
            editor.focus();
            const range = document.createRange();
            range.selectNodeContents(editor);
            range.collapse(false);
            const selection = getSelection();
            selection.removeAllRanges();
            selection.addRange(range);
        })()""")

    def window(self):
        deadline = time.monotonic() + PATIENCE
        while True:
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "paste here"],
                                 env=self.env, capture_output=True, text=True).stdout.split()
            if out:
                return out[0]
            if time.monotonic() > deadline:
                raise RuntimeError("no Chromium window")
            time.sleep(0.1)

    def paste(self):
        """What the editable paragraph holds once Ctrl+V has pasted into it
        at its end: its innerHTML."""
        self.open_editor()
        before = self.evaluate("document.getElementById('editor').innerHTML")
        subprocess.run(["xdotool", "key", "ctrl+v"], env=self.env, check=True,
                       timeout=PATIENCE)
        deadline = time.monotonic() + PATIENCE
        while True:
            html = self.evaluate("document.getElementById('editor').innerHTML")
            if html != before:
                # The paste is one edit: once it shows, it is whole.
                return html
            if time.monotonic() > deadline:
                raise RuntimeError("Ctrl+V pasted nothing into Chromium's editor")
            time.sleep(0.1)
