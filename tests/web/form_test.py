#!/usr/bin/env python3
"""The design form (calcul.html, make web) in Debian's headless Chromium, its figures and files
compared with the native command line's for the same options.

    /usr/bin/python3 tests/web/form_test.py BUILD_WEB_DIR NATIVE_YAGOPLAN
"""
import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path
from urllib.parse import urlencode

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / 'scripts' / 'web'))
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


def command_line(options, output_format):
    """The native program's output (bytes) or its message, for the same options."""
    args = [NATIVE, 'yagi']
    for name, value in options.items():
        args += [f'--{name}', value]
    run = subprocess.run(args + ['--format', output_format], capture_output=True,
                         env={**os.environ, 'LC_ALL': 'C.UTF-8'})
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
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        self.fail(f'{what} never came; the state line: ' + driver.find_element(By.ID, 'etat').text)

    def open_form(self, options):
        driver.get(address + 'calcul.html' + ('?' + urlencode(options) if options else ''))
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

    def downloaded(self, name):
        path = self.downloads / name
        self.wait_for(lambda: path.exists() and not any(self.downloads.glob('*.crdownload')), f'the download {name}')
        return path.read_bytes()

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
        for output_format, name in (('json', 'yagi.json'), ('text', 'yagi.txt'), ('csv', 'yagi.csv'),
                                    ('nec', 'yagi.nec'), ('svg', 'yagi.svg')):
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
                        'mounting': '1', 'units': 'inch', 'shoulder': '0.2'})
        self.wait_for_table(48)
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


if __name__ == '__main__':
    if len(sys.argv) < 3 or not os.path.isfile(os.path.join(sys.argv[1], 'calcul.html')):
        sys.exit(__doc__)
    NATIVE = os.path.abspath(sys.argv.pop(2))
    WEB_DIR = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
