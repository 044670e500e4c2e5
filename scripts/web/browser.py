"""What the web tests and benchmarks share: a folder served on 127.0.0.1 (serve.py) and Debian's
headless Chromium driven through chromedriver, as root too (no sandbox) and in containers (no
/dev/shm).
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SERVE = Path(__file__).resolve().parent / 'serve.py'


def serve(folder):
    """A private server of FOLDER and its address; terminate() it when done."""
    server = subprocess.Popen([sys.executable, str(SERVE), str(folder)], stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


def start_chromium(window_size='1400,1000', downloads=False, console_log=False):
    """Headless Chromium in a profile of its own (driver.profile), removed by stop_chromium."""
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    profile = tempfile.mkdtemp(prefix='yagoplan-chromium-profile-')
    for argument in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--disable-dev-shm-usage', f'--user-data-dir={profile}', f'--window-size={window_size}'):
        options.add_argument(argument)
    if downloads:
        options.add_experimental_option('prefs', {'profile.default_content_setting_values.automatic_downloads': 1})
    if console_log:
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    try:
        driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    except BaseException:
        shutil.rmtree(profile, ignore_errors=True)
        raise
    driver.profile = profile
    return driver


def stop_chromium(driver):
    if driver is not None:
        driver.quit()
        shutil.rmtree(driver.profile, ignore_errors=True)


def stop_server(server):
    if server is not None:
        server.terminate()
        server.wait()
