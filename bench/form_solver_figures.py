#!/usr/bin/env python3
"""The design form's solver: from the pattern box ticked to nec2c's figures shown, in headless
Chromium, against the native command line's `yagi ... --format json --pattern` (wall time) run in
the same script; and the size of the folder as a static host serves it.

    /usr/bin/python3 bench/form_solver_figures.py BUILD_WEB_DIR build/yagoplan

The design is the 48-element one of bench/solver_figures.sh. Each round ticks the box of the
design shown and sends its change event: the page asks the command for its decks, runs them in
its Web Workers (one per processor, up to five), hands the outputs back, runs the JSON and the
SVG with --pattern and shows the figures, the sweep and the drawing; the time runs to the end of
the next animation frame. Then the box is unticked. The native run goes just before each round,
so that both meet the same load of the machine; both use as many solver runs at once as the
machine has processors. The first round of the page (the solver's module compiled and its
code not yet optimised by the browser) is shown apart.
"""
import gzip
import statistics
import subprocess
import sys
import time
from pathlib import Path
from urllib.parse import urlencode

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / 'scripts' / 'web'))
import browser  # noqa: E402  (scripts/web/browser.py)
ROUNDS = 11
DESIGN = {'frequency': '432', 'elements': '48', 'element-diameter': '4', 'boom-diameter': '20', 'mounting': '2'}
TICK = """
const done = arguments[0];
const box = document.getElementById('pattern');
const state = document.getElementById('solveur-etat');
const observer = new MutationObserver(() => {
  if (!state.textContent.startsWith('Calcul par nec2c fait')) return;
  observer.disconnect();
  requestAnimationFrame(() => setTimeout(() => done([performance.now() - start, state.textContent]), 0));
});
observer.observe(state, {childList: true});
const start = performance.now();
box.checked = true;
box.dispatchEvent(new Event('change', {bubbles: true}));
"""
UNTICK = """
const box = document.getElementById('pattern');
box.checked = false;
box.dispatchEvent(new Event('change', {bubbles: true}));
return document.getElementById('solveur').hidden;
"""


def native_seconds(program):
    args = [program, 'yagi'] + [text for name, value in DESIGN.items() for text in (f'--{name}', value)]
    start = time.monotonic()
    subprocess.run(args + ['--format', 'json', '--pattern'], check=True, stdout=subprocess.DEVNULL)
    return time.monotonic() - start


def main():
    web, program = Path(sys.argv[1]), sys.argv[2]
    server, address = browser.serve(web)
    driver = browser.start_chromium()
    driver.set_script_timeout(300)
    native, page = [], []
    try:
        driver.get(address + 'calcul.html?' + urlencode(DESIGN))
        browser.wait_for_design(driver)
        runs = driver.execute_script('return Math.min(5, navigator.hardwareConcurrency || 1);')
        for _ in range(ROUNDS):
            native.append(native_seconds(program))
            milliseconds, said = driver.execute_async_script(TICK)
            if 'gain 21.41 dBi' not in said:
                raise RuntimeError(f'the page said {said!r}')
            page.append(milliseconds / 1000)
            if not driver.execute_script(UNTICK):
                raise RuntimeError('the solver part stayed')
    finally:
        browser.stop_chromium(driver)
        browser.stop_server(server)

    files = sorted(path for path in web.rglob('*') if path.is_file())
    compressed = sum(len(gzip.compress(path.read_bytes(), 9)) for path in files)
    solver = sum(len(gzip.compress((web / name).read_bytes(), 9)) for name in ('nec2c.js', 'nec2c.wasm',
                                                                              'solver-worker.js'))
    later_native, later_page = native[1:], page[1:]
    ratios = [p / n for p, n in zip(later_page, later_native)]
    print('| figure | value | goal |')
    print('|---|---|---|')
    print(f'| native --pattern, wall (median of {len(later_native)}) | {statistics.median(later_native):.3f} s | |')
    print(f'| page: box ticked to the figures drawn (median of {len(later_page)}) | {statistics.median(later_page):.3f} s '
          '| |')
    print(f'| ratio page / native, median of the pairs | {statistics.median(ratios):.2f} | <= 2.5 |')
    print(f'| ratio of the medians | {statistics.median(later_page) / statistics.median(later_native):.2f} | |')
    print(f'| first round: page / native | {page[0]:.3f} s / {native[0]:.3f} s | |')
    print(f'| solver runs at once (both) | {runs} | |')
    print(f'| {web.name}/ gzip -9, file by file | {compressed / 1e3:.0f} KB | < 900 KB |')
    print(f'| of which the solver (nec2c.js, nec2c.wasm, solver-worker.js) | {solver / 1e3:.0f} KB | |')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main()
