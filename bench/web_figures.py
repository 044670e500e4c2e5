#!/usr/bin/env python3
"""Figures of the page beside its floor page; see bench/web_figures.sh.

    web_figures.py BUILD_WEB_DIR FLOOR_DIR
"""
import gzip
import math
import statistics
import sys
import time
from pathlib import Path

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / 'scripts' / 'web'))
import browser  # noqa: E402  (scripts/web/browser.py)
LOADS = 31
IDLE_SECONDS = 10

# Before any script of the page: the time of the first drawing that leaves the top left pixel
# blue, and a count of the timers and animation frames that fire.
PROBE = """
window.firstBlueFrameMs = null;
const putImageData = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function (...values) {
  putImageData.apply(this, values);
  if (window.firstBlueFrameMs === null) {
    const pixel = this.getImageData(0, 0, 1, 1).data;
    if (pixel[0] === 0 && pixel[1] === 0 && pixel[2] === 0xAA) window.firstBlueFrameMs = performance.now();
  }
};
window.timersFired = 0;
const setTimeoutBefore = window.setTimeout;
window.setTimeout = (callback, ...rest) => setTimeoutBefore(
  (...values) => { ++window.timersFired; return callback(...values); }, ...rest);
const setIntervalBefore = window.setInterval;
window.setInterval = (callback, ...rest) => setIntervalBefore(
  (...values) => { ++window.timersFired; return callback(...values); }, ...rest);
const requestFrameBefore = window.requestAnimationFrame;
window.requestAnimationFrame = (callback) => requestFrameBefore(
  (...values) => { ++window.timersFired; return callback(...values); });
"""


def first_frame_ms(driver, address):
    driver.get(address)
    value = browser.poll(lambda: driver.execute_script('return window.firstBlueFrameMs;'), step=0.02)
    if value is not None:
        return value
    raise RuntimeError(f'{address} never showed its blue frame')


def idle_figures(driver):
    """Timers fired and script seconds over the next IDLE_SECONDS."""
    def script_seconds():
        metrics = driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
        return next(metric['value'] for metric in metrics if metric['name'] == 'ScriptDuration')
    timers = driver.execute_script('return window.timersFired;')
    script = script_seconds()
    time.sleep(IDLE_SECONDS)
    return driver.execute_script('return window.timersFired;') - timers, script_seconds() - script


def screen_has(driver, text):
    return any(text in row for row in driver.execute_script(
        "return [...document.querySelectorAll('#texte-ecran > div')].map((row) => row.textContent);"))


def wait_for_screen(driver, text):
    if not browser.poll(lambda: screen_has(driver, text)):
        raise RuntimeError(f'{text!r} never came')


def main():
    web, floor = Path(sys.argv[1]), Path(sys.argv[2])
    files = [path for path in web.rglob('*') if path.is_file()]
    raw = sum(path.stat().st_size for path in files)
    compressed = sum(len(gzip.compress(path.read_bytes(), 9)) for path in files)

    page_server, page_address = browser.serve(web)
    floor_server, floor_address = browser.serve(floor)
    driver = browser.start_chromium()
    try:
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': PROBE})
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        # A first visit: no service worker yet (the page registers one at its load event)
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        driver.execute_cdp_cmd('Performance.enable', {})
        page_runs, floor_runs = [], []
        first_frame_ms(driver, floor_address)  # the browser's own start-up, not counted
        for _ in range(LOADS):
            floor_runs.append(first_frame_ms(driver, floor_address))
            page_runs.append(first_frame_ms(driver, page_address))
        page_ms, floor_ms = statistics.median(page_runs), statistics.median(floor_runs)

        first_frame_ms(driver, page_address)
        wait_for_screen(driver, 'Voulez-vous continuer')
        ActionChains(driver).send_keys(Keys.ENTER).perform()
        wait_for_screen(driver, 'MENU PRINCIPAL')
        time.sleep(1)
        menu_timers, menu_script = idle_figures(driver)
        ActionChains(driver).send_keys('8' + Keys.ENTER).perform()
        wait_for_screen(driver, 'SOUHAITEZ-VOUS VRAIMENT QUITTER')
        ActionChains(driver).send_keys('O' + Keys.ENTER).perform()
        wait_for_screen(driver, 'Press any key to continue')
        time.sleep(1)
        still_timers, still_script = idle_figures(driver)
    finally:
        browser.stop_chromium(driver)
        browser.stop_server(page_server)
        browser.stop_server(floor_server)

    blink_phases = math.ceil(IDLE_SECONDS * 1000 / 267)  # phase turns a window of that length can hold
    print('| figure | value | goal |')
    print('|---|---|---|')
    print(f'| load to the banner, page (median of {LOADS}) | {page_ms:.1f} ms | |')
    print(f'| load to the blue frame, floor page (median of {LOADS}) | {floor_ms:.1f} ms | |')
    # Each page load beside the floor load just before it, which met the same load of the machine.
    paired = statistics.median(page / floor for page, floor in zip(page_runs, floor_runs))
    print(f'| ratio page / floor, median of the {LOADS} pairs | {paired:.2f} | <= 1.3 |')
    print(f'| ratio of the medians | {page_ms / floor_ms:.2f} | |')
    print(f'| build-web/ size | {raw / 1e6:.3f} MB | <= 1.5 MB |')
    print(f'| build-web/ gzip -9, file by file | {compressed / 1e3:.0f} KB | <= 500 KB |')
    print(f'| timers fired idle at the menu ({IDLE_SECONDS} s, cursor blinking) | {menu_timers} | '
          f'<= {blink_phases} (blink phase turns) |')
    print(f'| script time in those {IDLE_SECONDS} s | {menu_script * 1000:.1f} ms | |')
    print(f'| timers fired idle at the last key wait ({IDLE_SECONDS} s, nothing blinking) | {still_timers} | 0 |')
    print(f'| script time in those {IDLE_SECONDS} s | {still_script * 1000:.1f} ms | |')
    print(f'runs, page: {sorted(round(value, 1) for value in page_runs)}')
    print(f'runs, floor: {sorted(round(value, 1) for value in floor_runs)}')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main()
