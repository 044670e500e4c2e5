#!/usr/bin/env python3
"""The design form (calcul.html, make web) in Debian's headless Chromium, its figures and files
compared with the native command line's for the same options, the solver's (nec2c in the page)
with the native --pattern's; both pages without the network after one visit.

    /usr/bin/python3 tests/web/form_test.py BUILD_WEB_DIR NATIVE_YAGOPLAN
"""
import base64
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path
from urllib.parse import urlencode

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / 'scripts' / 'web'))
sys.path.insert(0, str(ROOT / 'tests' / 'web'))
import audit  # noqa: E402  (tests/web/audit.py)
import browser  # noqa: E402  (scripts/web/browser.py)

server = None
driver = None
address = None


def setUpModule():
    global server, driver, address
    server, address = browser.serve(WEB_DIR)
    driver = browser.start_chromium(window_size='1200,900', downloads=True, console_log=True)


def tearDownModule():
    browser.stop_chromium(driver)
    browser.stop_server(server)


# How long nec2c may take in the page on a busy machine (a few seconds for 48 elements).
SOLVER_DEADLINE_SECONDS = 240
SHORT_DESIGN = {'frequency': '144', 'elements': '10', 'element-diameter': '6', 'boom-diameter': '20', 'mounting': '3'}
LONG_DESIGN = {'frequency': '432', 'elements': '48', 'element-diameter': '4', 'boom-diameter': '20', 'mounting': '2'}


def command_line(options, output_format, command='yagi', pattern=False, locale='C.UTF-8'):
    """The native program's output (bytes) or its message, for the same options, in the locale."""
    args = [NATIVE, command]
    for name, value in options.items():
        args += [f'--{name}', value]
    run = subprocess.run(args + ['--format', output_format] + (['--pattern'] if pattern else []), capture_output=True,
                         env={**{k: v for k, v in os.environ.items() if k != 'LANGUAGE'}, 'LC_ALL': locale})
    return run.returncode, run.stdout, run.stderr.decode('utf-8')


def cut_lengths(results_text):
    """The cut lengths of the results file's element table, each as [mm, inches] or [mm]."""
    lines = results_text.decode('utf-8').splitlines()
    start = next(i for i, line in enumerate(lines) if 'LONGUEUR DES ÉLÉMENTS' in line)
    rows = []
    for line in lines[start + 1:]:
        if line.strip().startswith('---'):
            break
        numbers = re.findall(r'\d+\.\d+', line)
        if numbers:
            rows.append(numbers)
    return rows


MM = 72 / 25.4  # PDF points per millimetre


def dateless(svg):
    return re.sub(rb'\d\d-\d\d-\d{4}', b'DATE', svg)


def fixed(value, digits):
    """A figure of the JSON as the program prints it: the single-precision number it was, rounded."""
    return f"{struct.unpack('f', struct.pack('f', value))[0]:.{digits}f}"


def on_a_phone(test):
    """A touch phone's screen, 360 × 640 CSS pixels, until the test ends."""
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': 360, 'height': 640, 'deviceScaleFactor': 2, 'mobile': True})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
    test.addCleanup(driver.execute_cdp_cmd, 'Emulation.clearDeviceMetricsOverride', {})
    test.addCleanup(driver.execute_cdp_cmd, 'Emulation.setTouchEmulationEnabled', {'enabled': False})


def solver_rows(options):
    """The native --pattern JSON's solver figures as the page should show them: the nec2c column
    of the figures table and the sweep's rows; and the end of the run as the page says it."""
    solver = json.loads(command_line(options, 'json', pattern=True)[1])['solver']
    swr = lambda value: 'infini' if value is None else fixed(value, 2)  # noqa: E731
    z = solver['feedImpedanceOhm']
    figures = [fixed(solver['gainDbd'], 2) + ' dBd', fixed(solver['gainDbi'], 2) + ' dBi',
               fixed(solver['beamWidthHorizontalDeg'], 1) + '°', fixed(solver['beamWidthVerticalDeg'], 1) + '°',
               fixed(solver['frontToBackDb'], 2) + ' dB', fixed(solver['frontToRearDb'], 2) + ' dB',
               fixed(solver['stackingHorizontalMm'], 2) + ' mm', fixed(solver['stackingVerticalMm'], 2) + ' mm',
               f"{fixed(z['real'], 1)} {'-' if z['imaginary'] < 0 else '+'} j{fixed(abs(z['imaginary']), 1)} Ω",
               swr(solver.get('swr')),
               fixed(solver['noise']['antennaTemperatureK'], 1) + ' K', fixed(solver['noise']['gOverTDb'], 2) + ' dB/K']
    sweep = [[fixed(p['frequencyMhz'], 2), fixed(p['gainDbi'], 2), fixed(p['frontToBackDb'], 2),
              fixed(p['frontToRearDb'], 2), swr(p.get('swr'))] for p in solver['sweep']]
    done = f"Calcul par nec2c fait : gain {fixed(solver['gainDbi'], 2)} dBi, ROS {swr(solver.get('swr'))}."
    return figures, sweep, done


class FormTest(unittest.TestCase):
    def setUp(self):
        self.downloads = Path(tempfile.mkdtemp(prefix='yagoplan-form-downloads-'))
        self.addCleanup(shutil.rmtree, self.downloads, ignore_errors=True)
        driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                               {'behavior': 'allow', 'downloadPath': str(self.downloads)})
        driver.get_log('browser')

    def tearDown(self):
        problems = [entry['message'] for entry in driver.get_log('browser') if entry['level'] == 'SEVERE']
        self.assertEqual(problems, [], 'the page reported errors')

    def wait_for(self, condition, what, seconds=browser.DEADLINE_SECONDS):
        value = browser.poll(condition, seconds)
        if value:
            return value
        self.fail(f'{what} never came; the state line: ' + driver.find_element(By.ID, 'etat').text)

    def open_form(self, options):
        self.open_form_at(address, options)

    def open_form_at(self, folder_address, options):
        driver.get(folder_address + 'calcul.html' + ('?' + urlencode(options) if options else ''))
        self.wait_for(lambda: driver.execute_script(
            "return document.getElementById('mounting').options.length > 1 && "
            "!document.getElementById('etat').textContent.startsWith('Chargement');"), 'the form')

    def table_rows(self):
        return driver.execute_script(
            "if (document.getElementById('resultats').hidden) return [];"
            "return [...document.querySelectorAll('#elements-table tr')].map("
            "(row) => [...row.cells].map((c) => c.textContent));")

    def wait_for_table(self, element_count):
        return self.wait_for(lambda: len(self.table_rows()) == element_count + 1 and self.table_rows(),
                             f'a table of {element_count} elements')

    def type_into(self, name, text):
        box = driver.find_element(By.NAME, name)
        box.clear()
        box.send_keys(text)

    def downloaded(self, name, seconds=browser.DEADLINE_SECONDS):
        path = self.downloads / name
        self.wait_for(lambda: path.exists() and not any(self.downloads.glob('*.crdownload')), f'the download {name}',
                      seconds)
        return path.read_bytes()

    # ---- The solver ----
    def solver_state(self):
        return driver.find_element(By.ID, 'solveur-etat').get_attribute('textContent')

    def wait_for_solver(self):
        self.wait_for(lambda: self.solver_state().startswith('Calcul par nec2c fait'), "nec2c's figures",
                      SOLVER_DEADLINE_SECONDS)

    def solver_shown(self):
        """The nec2c column of the figures table and the sweep's rows."""
        return driver.execute_script(
            "const rows = (id) => [...document.querySelectorAll(`#${id} tbody tr`)].map("
            "(row) => [...row.cells].map((c) => c.textContent));"
            "return [rows('solveur-figures').map((row) => row[2]), rows('solveur-balayage')];")

    def record_solver_states(self):
        """Each text the solver's state line takes from now on, in order."""
        driver.execute_script(
            "window.solverStates = [];"
            "new MutationObserver((changes) => { for (const change of changes)"
            "  for (const node of change.addedNodes) window.solverStates.push(node.textContent); })"
            ".observe(document.getElementById('solveur-etat'), {childList: true});")

    def solver_runs(self):
        """How many nec2c runs the page makes at once: the processors, up to a design's five decks."""
        return driver.execute_script('return Math.min(5, navigator.hardwareConcurrency || 1);')

    # ---- The tests ----
    def test_a_shared_link_shows_every_cut_length_of_the_command_line_and_its_drawing(self):
        for options in ({'frequency': '432', 'elements': '17', 'element-diameter': '4', 'boom-diameter': '20',
                         'mounting': '2', 'units': 'mm'},
                        {'frequency': '1296.5', 'elements': '5', 'element-diameter': '0.125', 'boom-diameter': '0.5',
                         'mounting': '1', 'units': 'inch', 'shoulder': '0.25'}):
            self.open_form(options)
            rows = self.wait_for_table(int(options['elements']))
            status, text, _ = command_line(options, 'text')
            self.assertEqual(status, 0)
            inches = options['units'] == 'inch'
            # The page's cut lengths: mm, and inches for an inch design, as the results file prints them.
            page = [row[1:3] if inches else row[1:2] for row in rows[1:]]
            self.assertEqual(page, [lengths if inches else lengths[:1] for lengths in cut_lengths(text)])
            self.assertEqual(len(page), int(options['elements']))
            summary = driver.find_element(By.ID, 'resume').text
            boom_to_cut = re.search(rb'(\d+\.\d+) mm   =', text.split(b'FABRICATION')[1]).group(1).decode()
            self.assertIn(f'Boom à couper\n{boom_to_cut} mm', summary)
            # The drawing inline, as --format svg draws it, its text unstroked.
            svg_text = driver.execute_script(
                "const svg = document.querySelector('#plan > svg');"
                "return [svg.getAttribute('width'), svg.querySelector('title').textContent,"
                " getComputedStyle(svg.querySelector('text')).stroke, svg.getBoundingClientRect().width > 0];")
            self.assertEqual(svg_text[0], '297.00mm')
            self.assertIn(f"{options['elements']} éléments", svg_text[1])
            self.assertEqual(svg_text[2:], ['none', True])
            self.assertEqual(driver.execute_script('return location.search;'), '?' + urlencode(options))
        # Printed: the drawing alone, at its scale, on its two A4 landscape pages.
        self.open_form({'frequency': '432', 'elements': '17', 'element-diameter': '4', 'boom-diameter': '20',
                        'mounting': '2'})
        self.wait_for_table(17)
        pdf = self.downloads / 'printed.pdf'
        pdf.write_bytes(base64.b64decode(
            driver.execute_cdp_cmd('Page.printToPDF', {'preferCSSPageSize': True})['data']))
        info = subprocess.run(['pdfinfo', pdf], capture_output=True, text=True, check=True).stdout
        self.assertRegex(info, r'Pages: +2\n')
        self.assertRegex(info, r'Page size: +841\.\d+ x 59[45]\.\d+ pts \(A4\)')
        words = subprocess.run(['pdftotext', '-bbox', pdf, '-'], capture_output=True, text=True, check=True).stdout
        # The title block's first line at 18 mm from the page's left edge, the third column at 196 mm.
        title_x = float(re.search(r'xMin="([\d.]+)"[^>]*>Antenne<', words).group(1))
        gain_x = float(re.search(r'xMin="([\d.]+)"[^>]*>Gain<', words).group(1))
        self.assertAlmostEqual(title_x, 18 * MM, delta=0.3)
        self.assertAlmostEqual(gain_x, 196 * MM, delta=0.3)
        self.assertNotIn('Fréquence centrale (MHz)', words)

    def test_a_second_design_typed_by_field_name_is_computed_addressed_and_downloaded_as_the_command_line_writes(self):
        self.open_form({'frequency': '432', 'elements': '17', 'element-diameter': '4', 'boom-diameter': '20',
                        'mounting': '2'})
        self.wait_for_table(17)
        self.type_into('frequency', '144')
        self.type_into('elements', '10')
        self.type_into('element-diameter', '6')
        self.type_into('boom-diameter', '20' + Keys.ENTER)
        Select(driver.find_element(By.NAME, 'mounting')).select_by_value('3')
        options = {'frequency': '144', 'elements': '10', 'element-diameter': '6', 'boom-diameter': '20',
                   'mounting': '3', 'units': 'mm'}
        self.wait_for(lambda: driver.execute_script('return location.pathname + location.search;') ==
                      '/calcul.html?' + urlencode(options), 'the second design in the address')
        self.assertIn('non isolés', driver.find_element(By.CSS_SELECTOR, '#plan > svg').text)
        self.assertEqual(len(self.table_rows()), 11)
        self.assertFalse(driver.find_element(By.ID, 'champ-shoulder').is_displayed())
        for output_format, name in (('json', 'yagi-144MHz-10el.json'), ('text', 'yagi-144MHz-10el.txt'),
                                    ('csv', 'yagi-144MHz-10el.csv'), ('nec', 'yagi-144MHz-10el.nec'),
                                    ('svg', 'yagi-144MHz-10el.svg')):
            driver.find_element(By.CSS_SELECTOR, f'button[data-format="{output_format}"]').click()
            status, expected, _ = command_line(options, output_format)
            self.assertEqual(status, 0)
            got = self.downloaded(name)
            if output_format == 'svg':
                got, expected = dateless(got), dateless(expected)
            self.assertEqual(got, expected, output_format)

    def test_a_refused_frequency_shows_the_french_refusal_beside_its_field_and_no_results(self):
        options = {'frequency': '5000', 'elements': '10', 'element-diameter': '6', 'boom-diameter': '20',
                   'mounting': '3'}
        self.open_form({**options, 'frequency': '144'})
        self.wait_for_table(10)
        self.type_into('frequency', '5000')
        refusal = driver.find_element(By.ID, 'frequency-refus')
        self.wait_for(lambda: refusal.text, 'the refusal')
        status, _, message = command_line(options, 'json')
        self.assertEqual(status, 2)
        self.assertEqual('yagoplan : ' + refusal.text + '\n', message)
        self.assertEqual(refusal.text, "fréquence refusée (5000 MHz) : elle doit être d'au moins 0.1 MHz "
                                       "et d'au plus 2310 MHz.")
        self.assertEqual(refusal.get_attribute('aria-live'), 'polite')
        self.assertEqual(driver.find_element(By.ID, 'frequency').get_attribute('aria-invalid'), 'true')
        self.assertEqual(self.table_rows(), [])
        self.assertFalse(driver.find_element(By.ID, 'resultats').is_displayed())
        self.assertEqual(driver.execute_script("return document.getElementById('plan').childElementCount;"), 0)
        # Put right, the refusal goes and the design comes back.
        self.type_into('frequency', '144')
        self.wait_for_table(10)
        self.assertEqual(refusal.text, '')

    def test_on_a_phone_360_pixels_wide_nothing_scrolls_sideways(self):
        self.addCleanup(driver.set_window_size, 1200, 900)
        driver.set_window_size(360, 800)
        self.open_form({'frequency': '1296', 'elements': '48', 'element-diameter': '0.125', 'boom-diameter': '0.5',
                        'mounting': '1', 'units': 'inch', 'shoulder': '0.2', 'compare.elements': '2:48', 'stack.count': '4'})
        self.wait_for_table(48)
        self.wait_for(lambda: driver.execute_script(
            "return !document.getElementById('compare-resultats').hidden && !document.getElementById('stack-resultats').hidden;"),
            'the comparison and the array')
        widths = driver.execute_script(
            "const page = document.documentElement; const box = document.querySelector('.tableau');"
            "return [page.clientWidth, page.scrollWidth, box.clientWidth < box.scrollWidth,"
            " document.querySelector('#plan > svg').getBoundingClientRect().right];")
        page_width, scroll_width, table_scrolls, drawing_right = widths
        self.assertLessEqual(page_width, 360)
        self.assertEqual(scroll_width, page_width)
        self.assertTrue(table_scrolls)  # the table scrolls in its own box
        self.assertLessEqual(drawing_right, page_width)

    def test_self_contained_under_the_same_content_security_policy_linked_with_the_program(self):
        self.open_form({})
        html = (Path(WEB_DIR) / 'calcul.html').read_text(encoding='utf-8')
        self.assertIn('<meta http-equiv="Content-Security-Policy" content="default-src \'self\'; '
                      'script-src \'self\' \'wasm-unsafe-eval\'">', html)
        self.assertNotIn(' style=', html)
        self.assertNotIn('<style', html)
        self.assertEqual(driver.execute_script('return [document.documentElement.lang, document.title];'),
                         ['fr', "YAGOPLAN — calcul d'une Yagi"])
        scripts = driver.execute_script("return [...document.scripts].map((script) => [script.src, script.text]);")
        self.assertTrue(scripts and all(source and not text.strip() for source, text in scripts))
        loaded = driver.execute_script("return performance.getEntriesByType('resource').map((e) => e.name);")
        self.assertEqual([url for url in loaded if not url.startswith(address)], [])
        self.assertEqual(driver.find_element(By.CSS_SELECTOR, 'a[href="index.html"]').get_attribute('href'),
                         address + 'index.html')
        index = (Path(WEB_DIR) / 'index.html').read_text(encoding='utf-8')
        self.assertIn('<a href="calcul.html">', index)
        # Every field has its label and its range.
        for name in ('frequency', 'elements', 'element-diameter', 'boom-diameter', 'mounting', 'units', 'shoulder'):
            self.assertTrue(driver.find_element(By.CSS_SELECTOR, f'label[for="{name}"]').get_attribute('textContent'), name)
        self.assertEqual(driver.find_element(By.ID, 'frequency-plage').text,
                         'Valeurs acceptées : de 0.1 à 2310 MHz.')
        self.assertEqual(driver.find_element(By.ID, 'elements-plage').text, 'Valeurs acceptées : de 2 à 48.')
        self.assertEqual([o.text for o in Select(driver.find_element(By.NAME, 'mounting')).options][1:],
                         ['1 — éléments isolés, fixés à travers le boom', '2 — éléments isolés, fixés sur le boom',
                          '3 — éléments non isolés, fixés sur le boom'])

    def test_the_solvers_figures_and_files_are_the_command_lines_with_pattern_for_a_short_and_a_long_design(self):
        # As on a machine of one processor (one nec2c run), then of five or more (five at once).
        processors = driver.execute_script('return navigator.hardwareConcurrency;')
        self.addCleanup(driver.execute_cdp_cmd, 'Emulation.setHardwareConcurrencyOverride',
                        {'hardwareConcurrency': processors})
        for options, name, runs in ((SHORT_DESIGN, 'yagi-144MHz-10el', 1), (LONG_DESIGN, 'yagi-432MHz-48el', 5)):
            driver.execute_cdp_cmd('Emulation.setHardwareConcurrencyOverride', {'hardwareConcurrency': runs})
            self.open_form(options)
            self.wait_for_table(int(options['elements']))
            self.record_solver_states()
            driver.find_element(By.ID, 'pattern').click()
            self.wait_for(lambda: 'pattern=1' in driver.execute_script('return location.search;'), 'pattern=1')
            if options is LONG_DESIGN:
                # Asked for while nec2c runs, the JSON comes once the solver's figures are in.
                asked = driver.execute_script(
                    "if (!document.getElementById('solveur-etat').textContent.startsWith('Calcul par nec2c :'))"
                    "  return false;"
                    "document.querySelector('#telechargements button[data-format=\"json\"]').click(); return true;")
                self.assertTrue(asked, 'nec2c was not running')
            self.wait_for_solver()
            figures, sweep, done = solver_rows(options)
            self.assertEqual(self.solver_shown(), [figures, sweep])
            self.assertEqual(driver.execute_script('return window.solverStates;'),
                             [f'Calcul par nec2c : {k} sur {runs}' for k in range(runs + 1)] + [done])
            self.assertIsNone(driver.find_element(By.ID, 'solveur-etat').get_attribute('aria-busy'))
            self.assertEqual(driver.execute_script('return location.search;'), '?' + urlencode({**options, 'units': 'mm', 'pattern': 1}))
            # The drawing with the polar plots, as the command line draws it.
            self.assertEqual(driver.execute_script("return document.querySelectorAll('#plan .pattern-e, #plan .pattern-h')"
                                                   ".length;"), 2)
            if options is SHORT_DESIGN:
                driver.find_element(By.CSS_SELECTOR, '#telechargements button[data-format="json"]').click()
            self.assertEqual(self.downloaded(f'{name}.json'), command_line(options, 'json', pattern=True)[1])
            driver.find_element(By.CSS_SELECTOR, '#telechargements button[data-format="svg"]').click()
            self.assertEqual(dateless(self.downloaded(f'{name}.svg')),
                             dateless(command_line(options, 'svg', pattern=True)[1]))
        self.assertEqual(audit.audit(driver), [])

    def test_a_change_while_nec2c_runs_stops_it_and_the_new_design_is_solved(self):
        self.open_form({**LONG_DESIGN, 'pattern': '1'})
        self.wait_for(lambda: self.solver_state().startswith('Calcul par nec2c :'), 'nec2c running')
        self.record_solver_states()
        changed = driver.execute_script(
            "if (!document.getElementById('solveur-etat').textContent.startsWith('Calcul par nec2c :')) return false;"
            "const box = document.getElementById('elements'); box.value = '10';"
            "box.dispatchEvent(new Event('change', {bubbles: true})); return true;")
        self.assertTrue(changed, 'nec2c was not running')
        self.wait_for_solver()
        figures, sweep, done = solver_rows({**LONG_DESIGN, 'elements': '10'})
        self.assertEqual(self.solver_shown(), [figures, sweep])
        # The 48 elements' run never ends on screen: the new design's run starts over and ends.
        runs = self.solver_runs()
        self.assertEqual(driver.execute_script('return window.solverStates;'),
                         [f'Calcul par nec2c : {k} sur {runs}' for k in range(runs + 1)] + [done])
        self.assertEqual(len(self.table_rows()), 11)
        # The button beside the progress stops nec2c and unticks the box: the solver's part goes
        # and the address forgets it.
        self.type_into('elements', '48' + Keys.ENTER)
        self.wait_for(lambda: self.solver_state().startswith('Calcul par nec2c :'), 'nec2c running')
        stopped = driver.execute_script(
            "if (!document.getElementById('solveur-etat').textContent.startsWith('Calcul par nec2c :')) return false;"
            "document.getElementById('solveur-annuler').click(); return true;")
        self.assertTrue(stopped, 'nec2c was not running')
        self.assertFalse(driver.find_element(By.ID, 'solveur').is_displayed())
        self.assertFalse(driver.find_element(By.ID, 'pattern').is_selected())
        self.assertEqual(driver.switch_to.active_element.get_attribute('id'), 'pattern')
        self.assertEqual(driver.execute_script('return location.search;'), '?' + urlencode({**LONG_DESIGN, 'units': 'mm'}))
        self.assertEqual(len(self.table_rows()), 49)

    def test_after_one_visit_both_pages_and_the_solver_work_offline_and_an_update_comes_at_the_next_visit(self):
        copy = Path(tempfile.mkdtemp(prefix='yagoplan-web-copy-')) / 'web'
        self.addCleanup(shutil.rmtree, copy.parent, ignore_errors=True)
        shutil.copytree(WEB_DIR, copy)
        own_server, own_address = browser.serve(copy)
        self.addCleanup(browser.stop_server, own_server)

        def kept_files():
            """The files the service worker keeps, by version."""
            return driver.execute_async_script(
                "const done = arguments[0]; caches.keys().then((names) => Promise.all(names.map((name) =>"
                "  caches.open(name).then((cache) => cache.keys()).then((keys) =>"
                "    [name, keys.map((key) => new URL(key.url).pathname.slice(1)).sort()])))).then(done);")

        def folder_version():
            version = re.search(r"const version = '([0-9a-f]+)'", (copy / 'sw.js').read_text()).group(1)
            files = sorted(path.relative_to(copy).as_posix() for path in copy.rglob('*')
                           if path.is_file() and path.name != 'sw.js')
            return [['yagoplan-' + version, files]]

        def program_started():
            self.wait_for(lambda: 'Voulez-vous continuer' in driver.find_element(By.ID, 'texte-ecran').get_attribute(
                'textContent'), "the program's banner")

        driver.get(own_address + 'index.html')
        program_started()
        self.wait_for(lambda: kept_files() == folder_version(), 'the files kept')
        self.open_form_at(own_address, {**SHORT_DESIGN, 'pattern': '1'})
        self.wait_for_solver()
        self.assertEqual(driver.execute_cdp_cmd('Page.getInstallabilityErrors', {}), {'installabilityErrors': []})
        # The folder updated: the next visit shows it, and keeps it in place of the former one.
        page = copy / 'calcul.html'
        heading = page.read_text(encoding='utf-8')
        self.assertIn('>YAGOPLAN — calcul d', heading)
        page.write_text(heading.replace('>YAGOPLAN — calcul d', '>YAGOPLAN 2 — calcul d'), encoding='utf-8')
        subprocess.run(['bash', str(ROOT / 'scripts' / 'web' / 'service_worker.sh'), str(copy)], check=True)
        self.open_form_at(own_address, SHORT_DESIGN)
        self.assertEqual(driver.find_element(By.TAG_NAME, 'h1').text, "YAGOPLAN 2 — calcul d'une Yagi")
        self.wait_for(lambda: kept_files() == folder_version(), 'the updated files kept')
        # The network cut: both pages start, the form computes and runs the solver.
        browser.stop_server(own_server)
        driver.get(own_address + 'index.html')
        program_started()
        options = {**LONG_DESIGN, 'elements': '17'}
        self.open_form_at(own_address, {**options, 'pattern': '1'})
        self.wait_for_table(17)
        self.wait_for_solver()
        self.assertEqual(driver.find_element(By.TAG_NAME, 'h1').text, "YAGOPLAN 2 — calcul d'une Yagi")
        figures, sweep, _ = solver_rows(options)
        self.assertEqual(self.solver_shown(), [figures, sweep])

    # ---- Calm: computed at a pause, announced once ----
    def live_messages(self):
        return driver.execute_script('return window.liveMessages;')

    def record_live_messages(self):
        driver.execute_script(
            "window.liveMessages = [];"
            "if (window.liveObserver) window.liveObserver.disconnect();"
            "const observer = window.liveObserver = new MutationObserver((changes) => { for (const change of changes) {"
            "  const region = change.target.nodeType === 1 ? change.target : change.target.parentElement;"
            "  const live = region.closest('[aria-live]');"
            "  if (live && live.textContent) window.liveMessages.push(live.id + ': ' + live.textContent); } });"
            "for (const region of document.querySelectorAll('[aria-live]'))"
            "  observer.observe(region, {childList: true, characterData: true, subtree: true});")

    def type_quickly(self, name, text):
        """Each character as its own input event, all in one go (no pause between them)."""
        driver.execute_script(
            "const box = document.getElementById(arguments[0]); box.focus(); box.value = '';"
            "for (const c of arguments[1]) { box.value += c; box.dispatchEvent(new Event('input', {bubbles: true})); }",
            name, text)

    def test_typing_computes_at_the_pause_and_announces_each_design_once(self):
        self.open_form({'frequency': '432', 'elements': '17', 'element-diameter': '4', 'boom-diameter': '20',
                        'mounting': '2'})
        self.wait_for_table(17)
        self.record_live_messages()
        self.type_quickly('frequency', '1296')
        self.wait_for(lambda: self.live_messages(), 'an announcement')
        time.sleep(0.6)  # two pauses more: nothing else may come
        self.assertEqual(self.live_messages(), ['etat: Antenne de 17 éléments à 1296.00 MHz calculée.'])
        # 0.5 is accepted: its first key (0, refused alone) is never announced.
        self.record_live_messages()
        self.type_quickly('frequency', '0.5')
        self.wait_for(lambda: self.live_messages(), 'an announcement')
        time.sleep(0.6)
        # (4 mm elements at 0.5 MHz are outside the method: its warning comes with the design.)
        self.assertEqual([m for m in self.live_messages() if not m.startswith('element-diameter-avertissement')],
                         ['etat: Antenne de 17 éléments à 0.50 MHz calculée.'])
        # A refusal comes once, when the field is left; leaving again says nothing more.
        self.record_live_messages()
        self.type_quickly('frequency', '5000')
        driver.find_element(By.NAME, 'elements').click()
        self.wait_for(lambda: len(self.live_messages()) >= 2, 'the refusal')
        driver.find_element(By.NAME, 'frequency').click()
        driver.find_element(By.NAME, 'elements').click()
        time.sleep(0.6)
        self.assertEqual(sorted(self.live_messages()), [
            'etat: Valeur refusée : corrigez le champ signalé.',
            "frequency-refus: fréquence refusée (5000 MHz) : elle doit être d'au moins 0.1 MHz et d'au plus 2310 MHz."])

    def test_the_unit_switch_converts_the_lengths(self):
        self.open_form({'frequency': '432', 'elements': '17', 'element-diameter': '6', 'boom-diameter': '20',
                        'mounting': '1', 'shoulder': '12.7'})
        self.wait_for_table(17)
        Select(driver.find_element(By.NAME, 'units')).select_by_value('inch')
        self.wait_for(lambda: 'units=inch' in driver.execute_script('return location.search;'), 'the inch design')
        self.assertEqual([driver.find_element(By.NAME, n).get_attribute('value')
                          for n in ('element-diameter', 'boom-diameter', 'shoulder')], ['0.236', '0.787', '0.5'])
        Select(driver.find_element(By.NAME, 'units')).select_by_value('mm')
        self.wait_for(lambda: 'units=mm' in driver.execute_script('return location.search;'), 'the mm design')
        self.assertEqual([driver.find_element(By.NAME, n).get_attribute('value')
                          for n in ('element-diameter', 'boom-diameter', 'shoulder')], ['5.99', '19.99', '12.7'])

    def test_values_of_a_link_that_no_field_takes_are_refused_beside_their_fields(self):
        self.open_form({'frequency': '432', 'elements': '17', 'element-diameter': '4', 'boom-diameter': '20',
                        'mounting': '7', 'units': 'cm'})
        for name, value in (('units', 'cm'), ('mounting', '7')):
            status, _, message = command_line({'frequency': '432', 'elements': '17', 'element-diameter': '4',
                                               'boom-diameter': '20', 'mounting': '1', name: value}, 'json')
            self.assertEqual(status, 2)
            self.assertEqual('yagoplan : ' + driver.find_element(By.ID, f'{name}-refus').text + '\n', message)
        self.assertEqual(self.table_rows(), [])
        self.assertEqual(driver.find_element(By.ID, 'etat').text, 'Valeur refusée : corrigez le champ signalé.')
        # Chosen anew, the refusals go and the design is computed.
        Select(driver.find_element(By.NAME, 'mounting')).select_by_value('2')
        Select(driver.find_element(By.NAME, 'units')).select_by_value('mm')
        self.wait_for_table(17)
        self.assertEqual(driver.find_element(By.ID, 'mounting-refus').text, '')

    def test_a_design_outside_the_method_warns_beside_its_field(self):
        self.open_form({'frequency': '432', 'elements': '17', 'element-diameter': '100', 'boom-diameter': '20',
                        'mounting': '2'})
        self.wait_for_table(17)
        _, json_output, warning = command_line({'frequency': '432', 'elements': '17', 'element-diameter': '100',
                                                'boom-diameter': '20', 'mounting': '2'}, 'json')
        self.assertEqual(driver.find_element(By.ID, 'element-diameter-avertissement').text,
                         warning.replace('yagoplan : attention : ', 'Attention : ').strip())
        self.type_into('element-diameter', '4' + Keys.ENTER)
        self.wait_for(lambda: not driver.find_element(By.ID, 'element-diameter-avertissement').text, 'no warning')

    def test_the_table_fits_keeps_its_header_and_on_a_phone_its_names_in_view(self):
        inch_design = {'frequency': '1296', 'elements': '48', 'element-diameter': '0.125', 'boom-diameter': '0.5',
                       'mounting': '1', 'units': 'inch', 'shoulder': '0.2'}
        self.addCleanup(driver.set_window_size, 1200, 900)
        for width in (1024, 1280):
            driver.set_window_size(width, 900)
            self.open_form(inch_design)
            self.wait_for_table(48)
            self.assertEqual(driver.execute_script(
                "const box = document.querySelector('.tableau'); return box.scrollWidth - box.clientWidth;"), 0, width)
        # Scrolled down, the header stays at the top of the box.
        tops = driver.execute_script(
            "const box = document.querySelector('.tableau'); box.scrollTop = 400;"
            "return [box.getBoundingClientRect().top, box.querySelector('thead th').getBoundingClientRect().top,"
            " box.querySelector('tbody tr').getBoundingClientRect().top];")
        self.assertAlmostEqual(tops[1], tops[0], delta=2)
        self.assertLess(tops[2], tops[0])
        # On a phone the element's name stays in view while the figures scroll sideways.
        driver.set_window_size(360, 800)
        self.open_form(inch_design)
        self.wait_for_table(48)
        lefts = driver.execute_script(
            "const box = document.querySelector('.tableau'); box.scrollLeft = 200;"
            "return [box.getBoundingClientRect().left, box.querySelector('tbody th').getBoundingClientRect().left,"
            " box.querySelector('tbody td').getBoundingClientRect().left, box.scrollLeft];")
        self.assertGreater(lefts[3], 0)
        self.assertAlmostEqual(lefts[1], lefts[0] + 1, delta=2)
        self.assertLess(lefts[2], lefts[1])

    def test_the_copied_address_brings_the_design_back(self):
        driver.execute_cdp_cmd('Browser.grantPermissions', {
            'origin': address.rstrip('/'), 'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        options = {'frequency': '432.1', 'elements': '17', 'element-diameter': '4', 'boom-diameter': '20',
                   'mounting': '2', 'units': 'mm'}
        self.open_form(options)
        self.wait_for_table(17)
        driver.find_element(By.ID, 'copier-adresse').click()
        self.wait_for(lambda: driver.find_element(By.ID, 'etat').text == 'Adresse du calcul copiée.', 'the copy')
        copied = driver.execute_async_script("navigator.clipboard.readText().then(arguments[0]);")
        self.assertEqual(copied, address + 'calcul.html?' + urlencode(options))
        driver.find_element(By.CSS_SELECTOR, 'button[data-format="json"]').click()
        self.assertEqual(self.downloaded('yagi-432.1MHz-17el.json'), command_line(options, 'json')[1])

    def test_the_feed_calculators_as_the_command_line_computes_them(self):
        self.open_form({'folded-dipole.frequency': '432', 't-match.frequency': '144'})
        cases = (('folded-dipole', {'frequency': '1296'}, 'dipole-replie-1296MHz'),
                 ('balun', {'frequency': '432', 'velocity-factor': '0.66'}, 'balun-432MHz'),
                 ('t-match', {'frequency': '144'}, 't-match-144MHz'))
        for command, options, name in cases:
            section = driver.find_element(By.CSS_SELECTOR, f'form[data-command="{command}"]')
            for option, value in options.items():
                self.type_into(f'{command}.{option}', value)
            section.find_element(By.CSS_SELECTOR, 'button[type="submit"]').click()
            text = command_line(options, 'text', command)[1].decode('utf-8')
            output = section.find_element(By.XPATH, 'following-sibling::div[1]//pre')
            self.wait_for(lambda: output.get_attribute('textContent') == text, f'the {command} output')
            for output_format, extension in (('text', 'txt'), ('json', 'json')):
                output.find_element(By.XPATH, f'ancestor::div[1]/ul//button[@data-format="{output_format}"]').click()
                self.assertEqual(self.downloaded(f'{name}.{extension}'),
                                 command_line(options, output_format, command)[1], command)
        query = driver.execute_script('return location.search;')
        self.assertIn('folded-dipole.frequency=1296', query)
        self.assertIn('balun.velocity-factor=0.66', query)
        # A refusal beside its field, as the command line words it.
        self.type_into('balun.velocity-factor', '1.2' + Keys.ENTER)
        refusal = driver.find_element(By.ID, 'balun.velocity-factor-refus')
        self.wait_for(lambda: refusal.text, 'the refusal')
        message = command_line({'frequency': '432', 'velocity-factor': '1.2'}, 'text', 'balun')[2]
        self.assertEqual('yagoplan : ' + refusal.text + '\n', message)
        self.assertEqual(audit.audit(driver), [])

    def test_the_calculators_take_the_yagis_frequency_and_the_usual_cables_velocity_factor(self):
        self.open_form({**SHORT_DESIGN, 'balun.velocity-factor': '0.8'})

        def shown(command):
            return driver.find_element(By.CSS_SELECTOR, f'form[data-command="{command}"]').find_element(
                By.XPATH, 'following-sibling::div[1]//pre').get_attribute('textContent')

        def expect(command, options, what):
            text = command_line(options, 'text', command)[1].decode('utf-8')
            self.wait_for(lambda: shown(command) == text, what)

        expect('folded-dipole', {'frequency': '144'}, "the dipole at the Yagi's frequency")
        expect('balun', {'frequency': '144', 'velocity-factor': '0.8'}, "the balun with the link's factor")
        self.assertEqual([driver.find_element(By.NAME, name).get_attribute('placeholder')
                          for name in ('t-match.frequency', 'balun.velocity-factor')], ['144', '0.66'])
        # Emptied, the factor is the usual cable's; the calculators follow the Yagi's frequency
        # until one is given its own, which the link carries.
        self.type_into('balun.velocity-factor', Keys.ENTER)
        expect('balun', {'frequency': '144', 'velocity-factor': '0.66'}, 'the balun with 0.66')
        self.type_into('frequency', '432' + Keys.ENTER)
        expect('t-match', {'frequency': '432'}, "the T-match at the Yagi's new frequency")
        self.type_into('folded-dipole.frequency', '1296' + Keys.ENTER)
        expect('folded-dipole', {'frequency': '1296'}, "the dipole at its own frequency")
        self.assertEqual(driver.execute_script('return location.search;'), '?' + urlencode(
            {**SHORT_DESIGN, 'frequency': '432', 'units': 'mm', 'folded-dipole.frequency': '1296'}))

    # ---- On a phone ----
    def test_on_a_phone_every_figure_is_within_the_width_and_the_calculators_show_theirs_in_a_table(self):
        on_a_phone(self)
        self.open_form({**SHORT_DESIGN, 'pattern': '1', 'compare.elements': '3:5', 'compare.pattern': '1',
                        'stack.count': '2', 'stack.pattern': '1', 'folded-dipole.frequency': '432',
                        'balun.frequency': '432', 'balun.velocity-factor': '0.66', 't-match.frequency': '144'})
        for state in ('solveur-etat', 'compare-solveur-etat', 'stack-solveur-etat'):
            self.wait_for(lambda: self.text_of(state).startswith('Calcul par nec2c fait'), state,
                          SOLVER_DEADLINE_SECONDS)
        page_width, cells, outside = driver.execute_script(
            "const width = document.documentElement.clientWidth;"
            "const cells = [...document.querySelectorAll(['#solveur-figures', '#solveur-balayage', '#compare-tableau',"
            "  '#stack-figures', '#stack-balayage', 'table.figures'].map((t) => `${t} tbody :is(th, td)`).join())];"
            "return [width, cells.length, cells.filter((c) => { const r = c.getBoundingClientRect();"
            "  return r.left < 0 || r.right > width || c.scrollWidth > c.clientWidth + 1; }).map((c) => c.textContent)];")
        self.assertEqual(page_width, 360)
        self.assertGreater(cells, 100)
        self.assertEqual(outside, [])
        # A row of the band sweep stacked: each figure beside its column's name.
        sweep = solver_rows(SHORT_DESIGN)[1]
        self.assertEqual(driver.execute_script(
            "return [...document.querySelector('#solveur-balayage tbody tr').cells].map("
            "(c) => [getComputedStyle(c, '::before').content, c.textContent]);"),
            [['"Fréquence (MHz)"', sweep[0][0]], ['"Gain (dBi)"', sweep[0][1]],
             ['"Avant/arrière à 180° (dB)"', sweep[0][2]], ['"Avant/arrière, pire lobe (dB)"', sweep[0][3]],
             ['"ROS (sur 50 Ω)"', sweep[0][4]]])
        # The calculators' figures in a table, as the command line's text gives them.
        tables = driver.execute_script(
            "return [...document.querySelectorAll('table.figures')].map((t) => [t.caption.textContent,"
            " ...[...t.tBodies[0].rows].map((row) => [...row.cells].map((c) => c.textContent))]);")
        self.assertEqual(tables, [
            ['DIPOLE REPLIÉ - 432 MHz', ["Longueur d'onde", '693.96 mm soit 27.321 pouces'],
             ['Longueur hors-tout', '328.24 mm soit 12.923 pouces'],
             ['Écart entre brins INF et SUP', '13.88 à 69.40 mm soit 0.546 à 2.732 pouce']],
            ['BALUN EN CABLE COAXIAL 4:1 - 432 MHz', ['Coefficient de vélocité du câble', '0.66'],
             ['Longueur du balun demi-onde (longueur physique de la tresse)', '229.01 mm ou 9.016 pouces']],
            ['T-MATCH - 144 MHz', ["Longueur d'onde", '2081.89 mm soit 81.964 pouces'],
             ['Longueur du dipôle', '984.73 mm soit 38.769 pouces'], ['Longueur du bras', '246.18 mm soit 9.692 pouces'],
             ['Diamètre du dipôle', '4.765 mm soit 0.188 pouce'], ['Diamètre du bras', '4.765 mm soit 0.188 pouce']]])

    def test_the_workshop_figures_are_the_command_lines_and_on_a_phone_within_the_width(self):
        def name(key):
            names = {'reflector': 'Réflecteur', 'driven': 'Dipôle replié'}
            return names.get(key) or f"Directeur {key[len('director'):]}"

        def length(mm):
            return f'{fixed(mm, 2)} mm'

        fifty = {'frequency': '50.15', 'elements': '6', 'element-diameter': '12', 'boom-diameter': '40',
                 'mounting': '2'}
        for options in (SHORT_DESIGN, fifty):
            self.open_form(options)
            self.wait_for_table(int(options['elements']))
            w = json.loads(command_line(options, 'json')[1])['workshop']
            self.assertEqual(self.text_of('titre-coupe'), f"Plan de coupe, barres de {length(w['stockLengthMm'])}, "
                             f"trait de scie de {length(w['kerfMm'])} par coupe")
            self.assertEqual(self.section_rows('atelier-coupe'),
                             [[f'Barre {i + 1}', ', '.join(map(name, rod['pieces'])), length(rod['offcutMm'])]
                              for i, rod in enumerate(w['rods'])])
            joined = [['Plus longs que la barre, à abouter', ', '.join(map(name, w['joined']))]] if w['joined'] else []
            self.assertEqual(driver.execute_script(
                "const list = [...document.querySelectorAll('#atelier-resume > *')].map((c) => c.textContent);"
                "return list.flatMap((text, i) => (i % 2 ? [] : [[text, list[i + 1]]]));"),
                [['Barres à acheter', str(w['rodCount'])], *joined,
                 ['Longueur totale des éléments', length(w['totalElementLengthMm'])],
                 ['Masse des éléments (pleins)', f"{fixed(w['elementsMassKg'], 3)} kg"],
                 [f"Masse du boom (rond de paroi {length(w['boomWallMm'])})", f"{fixed(w['boomMassKg'], 3)} kg"],
                 ['Masse totale', f"{fixed(w['massKg'], 3)} kg"],
                 ["Point d'équilibre, fixation au mât",
                  f"{length(w['balanceFromBoomEndMm'])} du bout du boom côté réflecteur"],
                 ['Surface au vent des éléments', f"{fixed(w['windAreaElementsM2'], 4)} m²"],
                 ['Surface au vent du boom', f"{fixed(w['windAreaBoomM2'], 4)} m²"],
                 [f"Charge au vent à {w['windSpeedKmh']:g} km/h", f"{fixed(w['windLoadN'], 1)} N"]])
        # On a phone each rod's row is stacked, every figure within the width.
        on_a_phone(self)
        self.open_form(SHORT_DESIGN)
        self.wait_for_table(10)
        page_width, cells, outside = driver.execute_script(
            "const width = document.documentElement.clientWidth;"
            "const cells = [...document.querySelectorAll('#atelier-coupe tbody :is(th, td), #atelier-resume > *')];"
            "return [width, cells.length, cells.filter((c) => { const r = c.getBoundingClientRect();"
            "  return r.left < 0 || r.right > width || c.scrollWidth > c.clientWidth + 1; }).map((c) => c.textContent)];")
        self.assertEqual(page_width, 360)
        self.assertGreater(cells, 20)
        self.assertEqual(outside, [])
        # Each figure beside its column's name, the rod's name alone.
        self.assertEqual(driver.execute_script(
            "return [...document.querySelector('#atelier-coupe tbody tr').cells].map("
            "(c) => getComputedStyle(c, '::before').content);"), ['""', '"Éléments"', '"Chute"'])

    def test_on_a_phone_the_progress_shows_under_the_box_and_the_focus_goes_to_the_figures_unless_typing(self):
        on_a_phone(self)
        for typing, focused in ((False, 'solveur-figures'), (True, 'boom-diameter')):
            self.open_form(SHORT_DESIGN)
            self.wait_for_table(10)
            # The state right after the tick, with the box at the bottom of the screen.
            driver.execute_script(
                "document.getElementById('pattern').scrollIntoView({block: 'end'});"
                "const typing = arguments[0];"
                "document.addEventListener('change', () => {"
                "  const progress = document.getElementById('solveur-progression');"
                "  const box = progress.getBoundingClientRect();"
                "  window.atTick = [progress.hidden, box.top >= 0 && box.bottom <= innerHeight + 1,"
                "                   document.getElementById('solveur-barre').position];"
                "  if (typing) document.getElementById('boom-diameter').focus();"
                "}, {once: true});", typing)
            driver.find_element(By.ID, 'pattern').click()
            self.assertEqual(driver.execute_script('return window.atTick;'), [False, True, -1])
            self.wait_for_solver()
            self.assertEqual(driver.execute_script(
                "const a = document.activeElement; return a.id || a.querySelector('table').id;"), focused)

    def test_the_decimal_comma_gives_the_design_of_the_point_which_links_and_files_keep(self):
        options = {'frequency': '432.1', 'elements': '17', 'element-diameter': '4.5', 'boom-diameter': '20',
                   'mounting': '2', 'units': 'mm'}
        self.open_form({'elements': '17', 'boom-diameter': '20', 'mounting': '2'})
        self.type_into('frequency', '432,1')
        self.type_into('element-diameter', '4,5' + Keys.ENTER)
        rows = self.wait_for_table(17)
        self.assertEqual([row[1:2] for row in rows[1:]],
                         [lengths[:1] for lengths in cut_lengths(command_line(options, 'text')[1])])
        self.assertEqual(driver.find_element(By.ID, 'frequency').get_attribute('value'), '432,1')
        self.assertEqual(driver.execute_script('return location.search;'), '?' + urlencode(options))
        driver.find_element(By.CSS_SELECTOR, 'button[data-format="json"]').click()
        self.assertEqual(self.downloaded('yagi-432.1MHz-17el.json'), command_line(options, 'json')[1])

    def test_on_a_phone_targets_take_a_finger_and_a_whole_row_opens_its_count(self):
        on_a_phone(self)
        self.open_form({'frequency': '432', 'elements': '17', 'element-diameter': '4', 'boom-diameter': '20',
                        'mounting': '2', 'compare.elements': '2:20'})
        self.wait_for(lambda: self.text_of('compare-etat').startswith('Comparaison de 2 à 20'), 'the comparison')
        small = driver.execute_script(
            "return [...document.querySelectorAll('button')].filter((e) => e.getClientRects().length)"
            ".map((e) => [e.id || e.dataset.count || e.textContent, e.getBoundingClientRect()])"
            ".filter(([, r]) => r.width < 43.9 || r.height < 43.9).map(([name]) => name);")
        self.assertEqual(small, [])
        # A figure of a count's row, not its button, opens the count.
        row_figure = driver.find_element(By.CSS_SELECTOR, '#compare-tableau tr[data-count="12"] td:last-child')
        driver.execute_script('arguments[0].scrollIntoView({block: "center"});', row_figure)
        row_figure.click()
        self.wait_for_table(12)
        # On the chart, a touch 20 CSS pixels beside the first or the last point (its mark is 4) opens it.
        for count, offset in (('2', -20), ('20', 20)):
            point = driver.find_element(By.CSS_SELECTOR, f'#compare-graphique circle.cible[data-count="{count}"]')
            driver.execute_script('arguments[0].scrollIntoView({block: "center"});', point)
            ActionChains(driver).move_to_element_with_offset(point, offset, 0).click().perform()
            self.wait_for_table(int(count))

    def test_on_a_phone_the_drawing_opens_at_its_own_size_in_a_view_that_pans(self):
        on_a_phone(self)
        self.open_form(SHORT_DESIGN)
        self.wait_for_table(10)
        opener = driver.find_element(By.CSS_SELECTOR, '#plan button.agrandir')
        driver.execute_script('arguments[0].scrollIntoView({block: "center"});', opener)
        opener.click()
        width_mm = float(re.match(r'[\d.]+', driver.execute_script(
            "return document.querySelector('#plan svg').getAttribute('width');")).group())
        shown = driver.execute_script(
            "const view = document.getElementById('vue-plan'); const frame = document.getElementById('vue-plan-cadre');"
            "return [view.open, view.getBoundingClientRect().width, frame.querySelector('svg').getBoundingClientRect().width,"
            " frame.scrollWidth > frame.clientWidth, document.activeElement === frame];")
        self.assertEqual(shown[0::3] + shown[4:], [True, True, True])
        self.assertEqual(shown[1], 360)
        self.assertAlmostEqual(shown[2], width_mm * 96 / 25.4, delta=1)
        driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.wait_for(lambda: not driver.execute_script("return document.getElementById('vue-plan').open;"), 'closed')
        self.assertEqual(driver.switch_to.active_element, opener)

    def test_the_page_passes_its_accessibility_checks_and_its_focus_order(self):
        self.open_form({'frequency': '432', 'elements': '17', 'element-diameter': '4', 'boom-diameter': '20',
                        'mounting': '1', 'balun.frequency': '432', 'balun.velocity-factor': '0.66'})
        self.wait_for_table(17)
        self.assertEqual(audit.audit(driver), [])
        driver.execute_script('document.activeElement.blur(); window.scrollTo(0, 0);')
        order = audit.focus_order(driver, 20, Keys.TAB)
        self.assertEqual([name for name, _ in order],
                         ['index.html', 'button', 'button', '#yagi', '#comparaison', '#groupement', '#dipole-replie', '#balun', '#t-match',
                          'frequency', 'elements',
                          'units', 'element-diameter', 'boom-diameter', 'mounting', 'shoulder', 'pattern', 'measured',
                          'button', 'div'])
        self.assertTrue(all(marked for _, marked in order), order)

    # ---- The comparison and the array ----
    def section_rows(self, table_id):
        return driver.execute_script(
            "return [...document.querySelectorAll(`#${arguments[0]} tbody tr`)].map("
            "(row) => [...row.cells].map((c) => c.textContent));", table_id)

    def text_of(self, element_id):
        return driver.find_element(By.ID, element_id).get_attribute('textContent')

    def test_the_comparisons_table_chart_and_files_are_the_command_lines_and_a_count_opens_its_design(self):
        design = {'frequency': '432', 'element-diameter': '4', 'boom-diameter': '20', 'mounting': '2'}
        self.open_form({**design, 'elements': '17', 'compare.elements': '2:48'})
        self.wait_for(lambda: self.text_of('compare-etat') == 'Comparaison de 2 à 48 éléments à 432.00 MHz faite.',
                      'the comparison')
        options = {**design, 'elements': '2:48'}
        native = json.loads(command_line(options, 'json', 'compare')[1])
        self.assertEqual(self.section_rows('compare-tableau'), [
            [str(d['elementCount']), fixed(d['boomLengthMm'], 2), fixed(d['boomLengthWavelengths'], 2),
             fixed(d['gainDbd'], 2), str(d['beamWidthHorizontalDeg']), str(d['beamWidthVerticalDeg']),
             fixed(d['stackingHorizontalMm'], 2), fixed(d['stackingVerticalMm'], 2)] for d in native['designs']])
        # The chart inline, each count labelled on it.
        self.assertEqual(driver.execute_script(
            "return [...document.querySelectorAll('#compare-graphique .estimate-label')].map((t) => t.textContent);"),
            [str(count) for count in range(2, 49)])
        for output_format, extension in (('json', 'json'), ('csv', 'csv'), ('text', 'txt'), ('svg', 'svg')):
            driver.find_element(By.CSS_SELECTOR, f'#compare-telechargements button[data-format="{output_format}"]').click()
            got = self.downloaded(f'compare-432MHz-2-48el.{extension}')
            self.assertEqual(dateless(got), dateless(command_line(options, output_format, 'compare')[1]), output_format)
        # A count of the table (clicked, or Enter on it) or of the chart opens its design above.
        for how, count in (('table', '10'), ('key', '5'), ('chart', '30')):
            if how == 'table':
                driver.find_element(By.CSS_SELECTOR, f'#compare-tableau button[data-count="{count}"]').click()
            elif how == 'key':
                driver.find_element(By.CSS_SELECTOR, f'#compare-tableau button[data-count="{count}"]').send_keys(Keys.ENTER)
            else:
                point = driver.find_element(By.CSS_SELECTOR, f'#compare-graphique circle[data-count="{count}"]')
                driver.execute_script('arguments[0].scrollIntoView({block: "center"});', point)
                point.click()
            self.wait_for_table(int(count))
            self.assertEqual(driver.switch_to.active_element.get_attribute('id'), 'elements')
            self.assertEqual(driver.execute_script('return location.search;'), '?' + urlencode(
                {'frequency': '432', 'elements': count, 'element-diameter': '4', 'boom-diameter': '20', 'mounting': '2',
                 'units': 'mm', 'compare.elements': '2:48'}))
        self.assertEqual(self.text_of('compare-etat'), 'Comparaison de 2 à 48 éléments à 432.00 MHz faite.')

    def test_the_solvers_figures_of_the_comparison_and_the_array_are_the_command_lines_with_pattern(self):
        self.open_form({**SHORT_DESIGN, 'compare.elements': '2:48', 'stack.count': '2'})
        self.wait_for(lambda: self.text_of('compare-etat').startswith('Comparaison de 2 à 48'), 'the comparison')
        driver.find_element(By.ID, 'compare.pattern').click()
        self.wait_for(lambda: self.text_of('compare-solveur-etat').startswith('Calcul par nec2c :'), 'nec2c running')
        self.record_section_states('compare-solveur-etat', 'compare-tableau')
        # A range changed while nec2c runs: the former's run stops, the new one's starts over and ends.
        changed = driver.execute_script(
            "if (!document.getElementById('compare-solveur-etat').textContent.startsWith('Calcul par nec2c :')) return false;"
            "window.sectionStates = []; const box = document.getElementById('compare.elements'); box.value = '3:5';"
            "box.dispatchEvent(new Event('change', {bubbles: true})); return true;")
        self.assertTrue(changed, 'nec2c was not running')
        self.wait_for(lambda: self.text_of('compare-solveur-etat') == 'Calcul par nec2c fait pour 3 antennes.',
                      "the comparison's solver", SOLVER_DEADLINE_SECONDS)
        options = {key: value for key, value in SHORT_DESIGN.items() if key != 'elements'}
        native = json.loads(command_line({**options, 'elements': '3:5'}, 'json', 'compare', pattern=True)[1])
        swr = lambda value: 'infini' if value is None else fixed(value, 2)  # noqa: E731
        expected = []
        for d in native['designs']:
            s, z = d['solver'], d['solver']['feedImpedanceOhm']
            expected.append([fixed(s['gainDbi'], 2), fixed(s['frontToBackDb'], 2),
                             f"{fixed(z['real'], 1)} {'-' if z['imaginary'] < 0 else '+'} j{fixed(abs(z['imaginary']), 1)} Ω",
                             swr(s.get('swr')), swr(s.get('worstSwr')), fixed(s['noise']['gOverTDb'], 2)])
        self.assertEqual([row[8:] for row in self.section_rows('compare-tableau')], expected)
        # Each count's row filled as its runs came back: one more at each step of the count.
        self.assertEqual(driver.execute_script('return window.sectionStates;'),
                         [f'Calcul par nec2c : {k} sur 3 antennes ({k} remplies)' for k in range(4)] +
                         ['Calcul par nec2c fait pour 3 antennes. (3 remplies)'])
        self.assertEqual(driver.execute_script("return document.querySelectorAll('#compare-graphique .solver-point').length;"), 3)
        driver.find_element(By.CSS_SELECTOR, '#compare-telechargements button[data-format="json"]').click()
        self.assertEqual(self.downloaded('compare-144MHz-3-5el.json'),
                         command_line({**options, 'elements': '3:5'}, 'json', 'compare', pattern=True)[1])
        # The array's solver, asked for now: its stacking gain and its files as the command line's.
        driver.find_element(By.ID, 'stack.pattern').click()
        self.wait_for(lambda: self.text_of('stack-solveur-etat').startswith('Calcul par nec2c fait'), "the array's solver",
                      SOLVER_DEADLINE_SECONDS)
        array = {**SHORT_DESIGN, 'count': '2'}
        solver = json.loads(command_line(array, 'json', 'stack', pattern=True)[1])['solver']
        figures = dict((row[0], row[1]) for row in self.section_rows('stack-figures'))
        self.assertEqual(figures['Gain de groupement'], fixed(solver['stackingGainDb'], 2) + ' dB')
        self.assertEqual(figures['Gain du groupement'], fixed(solver['gainDbi'], 2) + ' dBi')
        self.assertEqual(figures['G/T du groupement'], fixed(solver['noise']['gOverTDb'], 2) + ' dB/K')
        self.assertEqual(figures["Température d'une antenne seule"],
                         fixed(solver['singleNoise']['antennaTemperatureK'], 1) + ' K')
        self.assertEqual([row[2:] for row in self.section_rows('stack-balayage')],
                         [[fixed(p['gainDbi'], 2), fixed(p['sideLobeDb'], 2)] for p in solver['scan']])
        for output_format, extension in (('json', 'json'), ('svg', 'svg')):
            driver.find_element(By.CSS_SELECTOR, f'#stack-telechargements button[data-format="{output_format}"]').click()
            self.assertEqual(dateless(self.downloaded(f'stack-144MHz-10el-x2.{extension}')),
                             dateless(command_line(array, output_format, 'stack', pattern=True)[1]), output_format)
        self.assertEqual(driver.execute_script('return location.search;'), '?' + urlencode(
            {**SHORT_DESIGN, 'units': 'mm', 'compare.elements': '3:5', 'compare.pattern': '1', 'stack.count': '2',
             'stack.pattern': '1'}))
        self.assertEqual(audit.audit(driver), [])

    def record_section_states(self, state_id, table_id):
        """Each text the section's solver line takes, with how many rows of its table have the
        solver's figures at that moment."""
        driver.execute_script(
            "window.sectionStates = [];"
            "const table = document.getElementById(arguments[1]);"
            "new MutationObserver((changes) => { for (const change of changes) for (const node of change.addedNodes) {"
            "  const filled = [...table.tBodies[0].rows].filter((row) => row.cells[8] && row.cells[8].textContent !== '…');"
            "  window.sectionStates.push(`${node.textContent} (${filled.length} remplies)`); } })"
            ".observe(document.getElementById(arguments[0]), {childList: true});", state_id, table_id)

    def test_the_arrays_harness_and_files_are_the_command_lines(self):
        array = {'count': '4', 'line-impedance': '75', 'velocity-factor': '0.8', 'distance-vertical': '3000'}
        self.open_form({**SHORT_DESIGN, **{f'stack.{name}': value for name, value in array.items()}})
        self.wait_for(lambda: self.text_of('stack-etat') == 'Groupement de 4 antennes de 10 éléments à 144.00 MHz calculé.',
                      'the array')
        options = {**SHORT_DESIGN, **array}
        native = json.loads(command_line(options, 'json', 'stack')[1])
        harness = native['harness']
        summary = driver.find_element(By.ID, 'stack-resume').text.split('\n')
        self.assertEqual(summary, [
            'Disposition', '4 antennes de 10 éléments, en carré',
            'Distance horizontale entre booms', fixed(native['distanceHorizontalMm'], 2) + ' mm',
            'Distance verticale entre booms', fixed(native['distanceVerticalMm'], 2) + ' mm',
            'Impédance des câbles', '75 Ω', 'Coefficient de vélocité', '0.8',
            'Longueur de chaque câble', f"{fixed(harness['lineLengthMm'], 2)} mm, soit {harness['lineQuarterWaves']} quarts "
            f"d'onde dans le câble (il faut {fixed(harness['reachMm'], 2)} mm jusqu'au coupleur)",
            "Impédance du coupleur quart d'onde", fixed(harness['dividerImpedanceOhm'], 2) + ' Ω',
            'Longueur du coupleur', fixed(harness['dividerLengthMm'], 2) + ' mm',
            'Conducteur central rond', fixed(harness['dividerInnerMm'], 2) + ' mm',
            'Tube extérieur rond, diamètre intérieur', fixed(harness['dividerRoundOuterMm'], 2) + ' mm',
            'ou tube carré, côté intérieur', fixed(harness['dividerSquareOuterMm'], 2) + ' mm',
            'Câble de descente de 50 Ω', "à un bout du coupleur ; les 4 câbles des antennes, réunis, à l'autre bout"])
        # The default distance shown in its field: the design's stacking distance.
        self.assertEqual(driver.find_element(By.ID, 'stack.distance-horizontal').get_attribute('placeholder'),
                         fixed(native['yagi']['stackingHorizontalMm'], 2))
        self.assertEqual(driver.execute_script("return document.querySelectorAll('#stack-plan > svg .boom').length;"), 4)
        for output_format, extension in (('text', 'txt'), ('json', 'json'), ('csv', 'csv'), ('nec', 'nec'), ('svg', 'svg')):
            driver.find_element(By.CSS_SELECTOR, f'#stack-telechargements button[data-format="{output_format}"]').click()
            self.assertEqual(dateless(self.downloaded(f'stack-144MHz-10el-x4.{extension}')),
                             dateless(command_line(options, output_format, 'stack')[1]), output_format)

    def test_the_analysers_file_read_in_the_page_gives_the_command_lines_figures_advice_and_refusal(self):
        sweep = ROOT / 'tests' / 'fixtures' / 'sweep_10el_143_5mhz.s1p'
        self.open_form(SHORT_DESIGN)
        self.wait_for_table(10)
        driver.find_element(By.ID, 'measured').send_keys(str(sweep))
        self.wait_for(lambda: self.solver_state().startswith('Calcul par nec2c et mesure faits'),
                      'the measurement', SOLVER_DEADLINE_SECONDS)
        shown = driver.execute_script(
            "return [[...document.querySelectorAll('#mesure-figures li')].map((li) => li.textContent),"
            "[...document.querySelectorAll('#mesure-balayage tbody tr')].map("
            "(row) => [...row.cells].map((c) => c.textContent))];")
        # Run where the file is, under the name the page gives it.
        native = lambda output_format, locale='C.UTF-8': subprocess.run(  # noqa: E731
            [NATIVE, 'yagi', *[arg for name, value in SHORT_DESIGN.items() for arg in (f'--{name}', value)],
             '--measured', sweep.name, '--format', output_format], capture_output=True, cwd=sweep.parent,
            env={**os.environ, 'LC_ALL': locale}, check=True).stdout.decode('utf-8')
        measured = json.loads(native('json'))['measured']
        self.assertEqual(shown[0], [
            f"Mesure : {measured['pointCount']} points de 140.630 à 146.370 MHz",
            f"ROS minimal mesuré : {measured['minimumSwr']:.2f} à {measured['minimumSwrMhz']:.3f} MHz",
            f"ROS mesuré à la fréquence centrale : {measured['swrAtCentre']:.2f}",
            f"Résidu de l'ajustement : {measured['fitResidual']:.3f}",
            f"Conseil : raccourcir l'élément rayonnant de {-measured['drivenCorrectionMm']:.1f} mm "
            f"({-measured['drivenCorrectionMm'] / 2:.1f} mm de chaque côté)."])
        self.assertEqual(shown[0], native('text').rstrip('\n').split('\n')[-5:])
        self.assertEqual(shown[1], [[f"{p['frequencyMhz']:.3f}", f"{p['swr']:.2f}", f"{p['predictedSwr']:.2f}"]
                                    for p in measured['sweep']])
        self.assertEqual(len(shown[1]), 21)
        self.assertNotIn('measured', driver.current_url)
        # In English, the last lines of the command line's text in an English locale.
        self.addCleanup(driver.execute_script, "localStorage.removeItem('yagoplan-language');")
        self.open_form({**SHORT_DESIGN, 'lang': 'en'})
        self.wait_for_table(10)
        driver.find_element(By.ID, 'measured').send_keys(str(sweep))
        english = native('text', 'en_US.UTF-8').rstrip('\n').split('\n')[-5:]
        self.assertTrue(english[0].startswith('Measurement: '), english)
        self.wait_for(lambda: driver.execute_script(
            "return [...document.querySelectorAll('#mesure-figures li')].map((li) => li.textContent);") == english,
            'the English measurement', SOLVER_DEADLINE_SECONDS)
        # A file the command refuses: its refusal beside the field, no measurement.
        with tempfile.TemporaryDirectory() as folder:
            bad = Path(folder) / 'coupe.s1p'
            bad.write_text('# MHz S RI R 50\n144 0.1\n')
            driver.find_element(By.ID, 'measured').send_keys(str(bad))
            refusal = driver.find_element(By.ID, 'measured-refus')
            self.wait_for(lambda: refusal.text, 'the refusal of the file')
            run = subprocess.run(
                [NATIVE, 'yagi', *[arg for name, value in SHORT_DESIGN.items() for arg in (f'--{name}', value)],
                 '--measured', bad.name, '--format', 'json'], capture_output=True, cwd=folder,
                env={**os.environ, 'LC_ALL': 'en_US.UTF-8', 'LANGUAGE': ''})  # the page is in English by now
        self.assertEqual(run.returncode, 2)
        self.assertEqual('yagoplan: ' + refusal.text + '\n', run.stderr.decode('utf-8'))
        self.assertFalse(driver.find_element(By.ID, 'mesure').is_displayed())

    def test_the_comparisons_and_the_arrays_refusals_are_the_command_lines_beside_their_fields(self):
        # (the section's fields in the address, the field refused, the command and its options)
        cases = (({'compare.elements': '1:60'}, 'compare.elements-refus', 'compare', {'elements': '1:60'}),
                 ({'stack.count': '2', 'stack.layout': 'square'}, 'stack.layout-refus', 'stack',
                  {'count': '2', 'layout': 'square'}),
                 ({'stack.count': '3'}, 'stack.count-refus', 'stack', {'count': '3'}),
                 ({'stack.count': '4', 'stack.distance-horizontal': '100'}, 'stack.distance-horizontal-refus', 'stack',
                  {'count': '4', 'distance-horizontal': '100'}),
                 ({'compare.elements': '2:4', 'frequency': '5000'}, 'compare-refus-general', 'compare',
                  {'frequency': '5000', 'elements': '2:4'}))
        for fields, refusal_id, command, options in cases:
            self.open_form({**SHORT_DESIGN, **fields})
            refusal = driver.find_element(By.ID, refusal_id)
            self.wait_for(lambda: refusal.text, f'the refusal in {refusal_id}')
            status, _, message = command_line({**SHORT_DESIGN, **options}, 'json', command)
            self.assertEqual(status, 2)
            self.assertEqual('yagoplan : ' + refusal.text + '\n', message)
            section = 'compare' if command == 'compare' else 'stack'
            self.assertFalse(driver.find_element(By.ID, f'{section}-resultats').is_displayed())
            if not refusal_id.endswith('general'):
                self.assertEqual(driver.find_element(By.ID, refusal_id[:-len('-refus')]).get_attribute('aria-invalid'), 'true')
        # Put right, the refusal goes and the array comes.
        self.open_form({**SHORT_DESIGN, 'stack.count': '2', 'stack.layout': 'square'})
        self.wait_for(lambda: driver.find_element(By.ID, 'stack.layout-refus').text, 'the refusal')
        Select(driver.find_element(By.NAME, 'stack.layout')).select_by_value('vertical')
        self.wait_for(lambda: self.text_of('stack-etat').startswith('Groupement de 2 antennes'), 'the array')
        self.assertEqual(driver.find_element(By.ID, 'stack.layout-refus').text, '')


    # ---- The page's language ----
    def english_page_shown(self, page=None):
        """Whether the page (this driver's unless told) is in English: <html lang>, a label, the
        switch's state."""
        return (page or driver).execute_script(
            "const pressed = document.querySelector('#langue [aria-pressed=\"true\"]');"
            "return document.documentElement.lang === 'en' && pressed && pressed.dataset.language === 'en' &&"
            " document.querySelector('label[for=\"frequency\"]').textContent === 'Centre frequency (MHz)';")

    def shown_design(self):
        """The summary's terms and values and the element table's rows."""
        return driver.execute_script(
            "return [[...document.querySelectorAll('#resume dt')].map((c) => c.textContent),"
            " [...document.querySelectorAll('#resume dd')].map((c) => c.textContent)];"), self.table_rows()

    def test_the_switch_to_english_translates_the_page_and_its_files_keeps_the_figures_and_is_remembered(self):
        self.addCleanup(driver.execute_script, "localStorage.removeItem('yagoplan-language');")
        options = {**SHORT_DESIGN, 'units': 'mm'}
        self.open_form(options)
        self.wait_for_table(10)
        (french_terms, french_values), french_rows = self.shown_design()
        switch = driver.execute_script(
            "return [...document.querySelectorAll('#langue button')].map((b) => [b.lang, b.textContent]);")
        self.assertEqual(switch, [['fr', 'Français'], ['en', 'English']])
        self.assertEqual(french_terms[0], 'Bande')
        driver.find_element(By.CSS_SELECTOR, '#langue button[lang="en"]').click()
        self.wait_for(self.english_page_shown, 'the English page')
        self.wait_for(lambda: self.shown_design()[0][0][0] == 'Band', 'the English summary')
        (terms, values), rows = self.shown_design()
        # The same figures under English names.
        self.assertEqual(values, french_values)
        self.assertEqual([row[1:] for row in rows[1:]], [row[1:] for row in french_rows[1:]])
        self.assertEqual(rows[0], ['Element', 'Cutmm', 'Electricalmm', 'Positionmm', 'Spacingmm'])
        self.assertEqual([row[0] for row in rows[1:4]], ['Reflector', 'Folded dipole', 'Director 1'])
        self.assertEqual(terms[:3], ['Band', 'Wavelength', 'Gain'])
        self.assertEqual(driver.title, 'YAGOPLAN - Yagi design')
        self.assertTrue(driver.find_element(By.ID, 'frequency-plage').text.startswith('Accepted values: '))
        self.assertEqual(driver.execute_script('return location.search;'), '?' + urlencode({**options, 'lang': 'en'}))
        # Each file in English is the command line's in an English locale, the data files the same.
        for output_format, name in (('text', 'yagi-144MHz-10el.txt'), ('svg', 'yagi-144MHz-10el.svg'),
                                    ('json', 'yagi-144MHz-10el.json')):
            driver.find_element(By.CSS_SELECTOR, f'#telechargements button[data-format="{output_format}"]').click()
            status, expected, _ = command_line(options, output_format, locale='en_US.UTF-8')
            self.assertEqual(status, 0)
            self.assertEqual(dateless(self.downloaded(name)), dateless(expected), output_format)
            (self.downloads / name).unlink()
        # A refusal in the command line's English.
        self.type_into('frequency', '5000')
        refusal = driver.find_element(By.ID, 'frequency-refus')
        self.wait_for(lambda: refusal.text, 'the refusal')
        message = command_line({**options, 'frequency': '5000'}, 'json', locale='en_US.UTF-8')[2]
        self.assertTrue(message.endswith(' ' + refusal.text + '\n'), message)
        self.assertEqual(driver.find_element(By.ID, 'etat').text, 'Value refused: correct the marked field.')
        # Remembered: the page without lang= comes back in English; switched back, in French.
        driver.get(address + 'calcul.html?' + urlencode(options))
        self.wait_for(self.english_page_shown, 'the remembered English page')
        self.wait_for_table(10)
        driver.find_element(By.CSS_SELECTOR, '#langue button[lang="fr"]').click()
        self.wait_for(lambda: self.shown_design()[0][0][0] == 'Bande', 'the French summary')
        self.assertEqual(self.shown_design(), ([french_terms, french_values], french_rows))
        self.assertEqual(driver.execute_script('return [document.documentElement.lang, location.search];'),
                         ['fr', '?' + urlencode(options)])

    def test_a_link_with_lang_en_and_an_english_browser_open_the_page_in_english_in_a_fresh_profile(self):
        options = {**SHORT_DESIGN, 'units': 'mm'}
        for languages, query in (('fr-FR,fr', {**options, 'lang': 'en'}), ('en-US,en', options),
                                 ('de-DE,de,en-GB,fr', options)):
            page = browser.start_chromium(languages=languages)
            try:
                page.get(address + 'calcul.html?' + urlencode(query))
                self.assertTrue(browser.poll(lambda: self.english_page_shown(page)), languages)
                browser.wait_for_design(page)
                self.assertEqual(page.find_element(By.ID, 'etat').text,
                                 'Antenna of 10 elements at 144.00 MHz calculated.', languages)
            finally:
                browser.stop_chromium(page)


if __name__ == '__main__':
    if len(sys.argv) < 3 or not os.path.isfile(os.path.join(sys.argv[1], 'calcul.html')):
        sys.exit(__doc__)
    NATIVE = os.path.abspath(sys.argv.pop(2))
    WEB_DIR = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
