# SPDX-License-Identifier: MIT
"""A private CUPS for a test: cupsd started on a socket of its own with its
own configuration, state and spool in a temporary folder, and one queue on
Debian's cups-pdf backend, which writes every job as a PDF into a folder of
the test's. Programs reach it through CUPS_SERVER (env()). Needs root: the
cups-pdf backend runs as root and reads its queue's configuration from
/etc/cups/cups-pdf-<instance>.conf, for the instance its device URI names,
which is written here and removed again."""
import glob
import os
import shutil
import subprocess
import tempfile
import time

PATIENCE = 60
PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"
TOOLS = ("cupsd", "lpadmin", "lpstat")


class CupsQueue:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="kestrin-cups-")
        self.queue = "kestrin-pdf-%d" % os.getpid()
        # cups-pdf reads the configuration named by its device URI's path.
        self.instance = "kestrin%d" % os.getpid()
        self.socket = os.path.join(self.root, "cups.sock")
        self.out = os.path.join(self.root, "out")
        self.conf = "/etc/cups/cups-pdf-%s.conf" % self.instance
        self._cupsd = None

    def __enter__(self):
        try:
            return self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise

    def _start(self):
        for folder in ("etc", "spool", "tmp", "cache", "run", "log", "out", "pdf-spool"):
            os.makedirs(os.path.join(self.root, folder))
        # The filters run as CUPS's own user (lp), the backend as root.
        os.chmod(self.root, 0o755)
        for folder in ("tmp", "out", "pdf-spool"):
            os.chmod(os.path.join(self.root, folder), 0o1777)
        etc = os.path.join(self.root, "etc")
        with open(os.path.join(etc, "cupsd.conf"), "w") as f:
            f.write("Listen %s\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                    "</Policy>\n" % self.socket)
        with open(os.path.join(etc, "cups-files.conf"), "w") as f:
            f.write("ServerRoot %s\nRequestRoot %s/spool\nTempDir %s/tmp\nCacheDir %s/cache\n"
                    "StateDir %s/run\nErrorLog %s/log/error_log\nAccessLog %s/log/access_log\n"
                    "PageLog %s/log/page_log\nPrintcap %s/run/printcap\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                    "SystemGroup root\n"
                    % ((etc,) + (self.root,) * 8))
        with open(self.conf, "w") as f:
            f.write("Out %s\nSpool %s/pdf-spool\nAnonDirName %s\nLog %s/log\nLogType 3\n"
                    "DecodeHexStrings 0\nFixNewlines 0\nPDFVer 1.4\n"
                    % (self.out, self.root, self.out, self.root))
        self._cupsd = subprocess.Popen(
            ["cupsd", "-f", "-c", os.path.join(etc, "cupsd.conf"),
             "-s", os.path.join(etc, "cups-files.conf")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + PATIENCE
        while subprocess.run(["lpstat", "-r"], env=self.env(), capture_output=True,
                             text=True).stdout.strip() != "scheduler is running":
            if self._cupsd.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("cupsd did not start: %s" % self.log())
            time.sleep(0.05)
        self.run("lpadmin", "-p", self.queue, "-E", "-v", "cups-pdf:/" + self.instance, "-P", PPD)
        self.run("lpadmin", "-d", self.queue)
        return self

    def __exit__(self, *exc):
        if self._cupsd and self._cupsd.poll() is None:
            self._cupsd.terminate()
            try:
                self._cupsd.wait(10)
            except subprocess.TimeoutExpired:
                self._cupsd.kill()
                self._cupsd.wait()
        if os.path.exists(self.conf):
            os.remove(self.conf)
        shutil.rmtree(self.root, ignore_errors=True)

    def env(self, base=None):
        return dict(base if base is not None else os.environ, CUPS_SERVER=self.socket)

    def run(self, *args):
        result = subprocess.run(args, env=self.env(), capture_output=True, text=True,
                                timeout=PATIENCE)
        if result.returncode != 0:
            raise RuntimeError("%s failed: %s %s" % (" ".join(args), result.stderr.strip(),
                                                      self.log()))
        return result.stdout

    def log(self):
        try:
            with open(os.path.join(self.root, "log", "error_log")) as f:
                return f.read()[-3000:]
        except OSError:
            return ""

    def printed(self):
        """The PDFs the queue has written so far, oldest first."""
        return sorted(glob.glob(os.path.join(self.out, "**", "*.pdf"), recursive=True),
                      key=os.path.getmtime)

    def jobs_done(self):
        """True once the queue has no job waiting or printing."""
        return self.run("lpstat", "-o", self.queue).strip() == ""
