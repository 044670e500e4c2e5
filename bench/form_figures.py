#!/usr/bin/env python3
"""The design form's figure: from the last key to the design shown, in headless Chromium, beside
the same computation run natively (the JSON and the SVG of the command line in memory, the
formDesign benchmark of yagoplan_bench, make bench).

    /usr/bin/python3 bench/form_figures.py BUILD_WEB_DIR build-bench/yagoplan_bench

Each round sets the frequency field to a new value and sends its change event, as leaving the
field does (typing computes at a pause of 300 ms, not timed here): the page computes (JSON, then
SVG), fills the summary, the table and the drawing; the time runs to the end of the next
animation frame, when the browser has drawn it. The module
alone is also timed, its two runs called straight from the page: the ratio to the native runs.
"""
import json
import statistics
import subprocess
import sys
from pathlib import Path
from urllib.parse import urlencode


ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / 'scripts' / 'web'))
import browser  # noqa: E402  (scripts/web/browser.py)
ROUNDS = 41
# The designs of bench/form_bench.cpp, in its order.
DESIGNS = [
    {'frequency': '144', 'elements': '10', 'element-diameter': '6', 'boom-diameter': '20', 'mounting': '3'},
    {'frequency': '432', 'elements': '17', 'element-diameter': '4', 'boom-diameter': '20', 'mounting': '2'},
    {'frequency': '1296', 'elements': '48', 'element-diameter': '0.125', 'boom-diameter': '0.5', 'mounting': '1',
     'units': 'inch', 'shoulder': '0.2'},
]
LAST_KEY = """
const [value, done] = arguments;
const box = document.getElementById('frequency');
box.value = value;
const start = performance.now();
box.dispatchEvent(new Event('change', {bubbles: true}));  // as at the pause or on leaving the field
const computed = performance.now();
const rows = document.querySelectorAll('#elements-table tbody tr').length;
requestAnimationFrame(() => setTimeout(() => done([computed - start, performance.now() - start, rows]), 0));
"""
# The module alone: the same two runs of the command line, called straight from the page.
MODULE_ALONE = """
const [args, rounds] = arguments;
const encoder = new TextEncoder();
function run(format) {
  const bytes = encoder.encode(args.concat(['--format', format]).map((arg) => `${arg}\\0`).join(''));
  const buffer = Module._malloc(bytes.length);
  Module.HEAPU8.set(bytes, buffer);
  const status = Module._yagoplan_form_run(buffer, bytes.length);
  Module._free(buffer);
  return status;
}
const times = [];
for (let i = 0; i < rounds; ++i) {
  const start = performance.now();
  if (run('json') !== 0 || run('svg') !== 0) return null;
  times.push(performance.now() - start);
}
times.sort((a, b) => a - b);
return times[Math.floor(rounds / 2)];
"""


def native_ms(bench):
    run = subprocess.run([bench, '--benchmark_filter=formDesign', '--benchmark_format=json',
                          '--benchmark_repetitions=5', '--benchmark_report_aggregates_only=true'],
                         capture_output=True, text=True, check=True)
    medians = [b for b in json.loads(run.stdout)['benchmarks'] if b['name'].endswith('_median')]
    return [b['real_time'] for b in medians]  # ms, by design


def main():
    web, bench = Path(sys.argv[1]), sys.argv[2]
    server, address = browser.serve(web)
    driver = browser.start_chromium()
    page = []
    try:
        for design in DESIGNS:
            driver.get(address + 'calcul.html?' + urlencode(design))
            browser.wait_for_design(driver)
            runs = []
            for i in range(ROUNDS):
                value = f"{design['frequency']}.{i % 9 + 1}"
                computed, shown, rows = driver.execute_async_script(LAST_KEY, value)
                if rows != int(design['elements']):
                    raise RuntimeError(f'{value} MHz: {rows} rows shown')
                runs.append((computed, shown))
            args = ['yagi'] + [text for name, value in design.items() for text in (f'--{name}', value)]
            alone = driver.execute_script(MODULE_ALONE, args, ROUNDS)
            if alone is None:
                raise RuntimeError('the module refused the design')
            page.append((alone, statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs)))
    finally:
        browser.stop_chromium(driver)
        browser.stop_server(server)

    native = native_ms(bench)
    print('| design | native: JSON + SVG | WebAssembly: JSON + SVG | ratio | page: computed and in the page '
          '| page: last key to the frame drawn | goal |')
    print('|---|---|---|---|---|---|---|')
    for design, (alone, computed, shown), floor in zip(DESIGNS, page, native):
        name = f"{design['elements']} elements, {design['frequency']} MHz"
        print(f'| {name} | {floor:.2f} ms | {alone:.2f} ms | {alone / floor:.1f} | {computed:.1f} ms | {shown:.1f} ms '
              '| <= 50 ms |')
    print(f'medians of {ROUNDS} rounds in the page, of 5 repetitions natively')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main()
