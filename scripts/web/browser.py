"""What the web tests and benchmarks share: a folder served on 127.0.0.1 (serve.py) and Debian's
headless Chromium driven through chromedriver, as root too (no sandbox) and in containers (no
/dev/shm). Each server binds a port of its own choosing (port 0) and reports it, so that no other
program can take it between a choice and its use.
"""
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SERVE = Path(__file__).resolve().parent / 'serve.py'
# How long a wait for the page, a server or a download may last on a busy machine.
DEADLINE_SECONDS = 30


def poll(condition, seconds=DEADLINE_SECONDS, step=0.05):
    """condition()'s first true value within the seconds, else None."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return None


def wait_for_design(driver):
    """Waits until the design form shows its design's results."""
    shown = "return !document.getElementById('resultats').hidden;"
    if not poll(lambda: driver.execute_script(shown)):
        raise RuntimeError('the form never showed its design')


def serve(folder):
    """A private server of FOLDER and its address; terminate() it when done."""
    server = subprocess.Popen([sys.executable, str(SERVE), str(folder)], stdout=subprocess.PIPE, text=True)
    ready, _, _ = select.select([server.stdout], [], [], DEADLINE_SECONDS)
    address = server.stdout.readline().strip() if ready else ''
    if not address.startswith('http://127.0.0.1:'):
        stop_server(server)
        raise RuntimeError(f'the private HTTP server of {folder} reported no address within {DEADLINE_SECONDS} s '
                           f'(it said {address!r}, status {server.returncode})')
    return server, address


class OwnPortService(Service):
    """chromedriver on the port it binds itself (--port=0) and reports in its log; Selenium's own
    choice is a port it found free and let go of before chromedriver could take it."""

    def __init__(self, log_path):
        super().__init__('/usr/bin/chromedriver')
        self.log_path = log_path

    def _start_process(self, path):
        with open(self.log_path, 'wb') as log:
            self.process = subprocess.Popen([path, '--port=0', *self.service_args], stdin=subprocess.PIPE,
                                            stdout=log, stderr=subprocess.STDOUT, close_fds=True)

    def start(self):
        self._start_process(self.path)
        deadline = time.monotonic() + DEADLINE_SECONDS
        while True:
            said = Path(self.log_path).read_text(errors='replace')
            found = re.search(r'started successfully on port (\d+)', said)
            if found:
                self.port = int(found.group(1))
                return
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.process.kill()
                self.process.wait()
                raise RuntimeError(f'chromedriver reported no port within {DEADLINE_SECONDS} s '
                                   f'(status {self.process.returncode}): {said}')
            time.sleep(0.05)


def start_chromium(window_size='1400,1000', downloads=False, console_log=False, languages='fr-FR,fr'):
    """Headless Chromium in a profile of its own, removed by stop_chromium with chromedriver's log;
    its languages (navigator.languages) those of a French browser unless told."""
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    work = Path(tempfile.mkdtemp(prefix='yagoplan-chromium-'))
    for argument in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--disable-dev-shm-usage', f'--user-data-dir={work / "profile"}', f'--window-size={window_size}',
                     f'--lang={languages.split(",")[0]}'):
        options.add_argument(argument)
    prefs = {'intl.accept_languages': languages}
    if downloads:
        prefs['profile.default_content_setting_values.automatic_downloads'] = 1
    options.add_experimental_option('prefs', prefs)
    if console_log:
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    try:
        driver = webdriver.Chrome(service=OwnPortService(work / 'chromedriver.log'), options=options)
    except BaseException:
        shutil.rmtree(work, ignore_errors=True)
        raise
    driver.work = work
    return driver


def stop_chromium(driver):
    if driver is not None:
        driver.quit()
        shutil.rmtree(driver.work, ignore_errors=True)


def stop_server(server):
    if server is not None:
        server.terminate()
        server.wait()
        server.stdout.close()
