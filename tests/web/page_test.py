#!/usr/bin/env python3
"""The program's page (make web) in Debian's headless Chromium, driven by real key events
through chromedriver, the page served by a private HTTP server on 127.0.0.1.

    /usr/bin/python3 tests/web/page_test.py BUILD_WEB_DIR
"""
import functools
import http.server
import math
import os
import re
import shutil
import sys
import tempfile
import threading
import unittest
import urllib.parse
import urllib.request
from pathlib import Path

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / 'scripts' / 'web'))
sys.path.insert(0, str(ROOT / 'tests' / 'web'))
import audit  # noqa: E402  (tests/web/audit.py)
import browser  # noqa: E402  (scripts/web/browser.py)
import serve  # noqa: E402  (scripts/web/serve.py)
FIXTURES = ROOT / 'tests' / 'fixtures'
ENTER = Keys.ENTER

# The clock of the fixtures, 24 December 2015 at 9:05:03 local time, set before the page runs.
FIXED_CLOCK = """
(() => {
  const fixed = new Date(2015, 11, 24, 9, 5, 3).getTime();
  const RealDate = Date;
  class FixedDate extends RealDate {
    constructor(...values) { if (values.length === 0) super(fixed); else super(...values); }
    static now() { return fixed; }
  }
  window.Date = FixedDate;
})();
"""
# Each sound the page schedules: its length, sample rate, peak and zero crossings.
SOUND_RECORDER = """
window.soundsPlayed = [];
const startSound = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function (...values) {
  const samples = this.buffer.getChannelData(0);
  let crossings = 0;
  let peak = 0;
  for (let i = 0; i < samples.length; ++i) {
    peak = Math.max(peak, Math.abs(samples[i]));
    if (i > 0 && (samples[i - 1] < 0) !== (samples[i] < 0)) ++crossings;
  }
  window.soundsPlayed.push({seconds: this.buffer.duration, crossings, peak});
  return startSound.apply(this, values);
};
"""

# 0 when the screenshot (base64 PNG) shows the canvas's pixels, each a whole square of the
# screenshot's pixels; else how many of those differ.
SHOWN_AS_DRAWN = """
const [shot, done] = arguments;
const canvas = document.getElementById('ecran');
const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'})).then((image) => {
  const copy = new OffscreenCanvas(image.width, image.height).getContext('2d');
  copy.drawImage(image, 0, 0);
  const shown = copy.getImageData(0, 0, image.width, image.height).data;
  const drawn = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const multiple = image.width / canvas.width;
  let differ = Number.isInteger(multiple) ? 0 : image.width * image.height;
  for (let y = 0; y < image.height && differ === 0; ++y)
    for (let x = 0; x < image.width; ++x) {
      const at = (Math.floor(y / multiple) * canvas.width + Math.floor(x / multiple)) * 4;
      for (let c = 0; c < 3; ++c) if (shown[(y * image.width + x) * 4 + c] !== drawn[at + c]) ++differ;
    }
  done(differ);
});
"""

def hanging_server(folder):
    """The folder served on 127.0.0.1 in a thread, the server's address, and an event that once
    set has every later request accepted and never answered (a weak mobile signal), with the
    count of those requests."""
    hang = threading.Event()
    hung = []

    class Handler(serve.QuietHandler):
        def end_headers(self):  # each visit asks the network
            self.send_header('Cache-Control', 'no-store')
            super().end_headers()

        def do_GET(self):
            if not hang.is_set():
                return super().do_GET()
            hung.append(self.path)
            hang_until_closed.wait()

    hang_until_closed = threading.Event()
    own = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=folder))
    threading.Thread(target=own.serve_forever, daemon=True).start()

    def stop():
        hang_until_closed.set()
        own.shutdown()
        own.server_close()
    return f'http://127.0.0.1:{own.server_address[1]}/', hang, hung, stop


server = None
driver = None
address = None


def setUpModule():
    global server, driver, address
    server, address = browser.serve(WEB_DIR)
    driver = browser.start_chromium(window_size='1400,1000', downloads=True, console_log=True)
    driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': FIXED_CLOCK + SOUND_RECORDER})


def tearDownModule():
    browser.stop_chromium(driver)
    browser.stop_server(server)


class PageTest(unittest.TestCase):
    def setUp(self):
        self.downloads = Path(tempfile.mkdtemp(prefix='yagoplan-web-downloads-'))
        self.addCleanup(shutil.rmtree, self.downloads, ignore_errors=True)
        driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                               {'behavior': 'allow', 'downloadPath': str(self.downloads)})
        driver.get_log('browser')  # forget the messages of the tests before
        driver.get(address)
        self.wait_for_screen('Voulez-vous continuer')

    def tearDown(self):
        problems = [entry['message'] for entry in driver.get_log('browser') if entry['level'] == 'SEVERE']
        self.assertEqual(problems, [], 'the page reported errors')

    # ---- Reading the page ----
    def screen_rows(self):
        return driver.execute_script(
            "return [...document.querySelectorAll('#texte-ecran > div')].map((row) => row.textContent);")

    def wait_for(self, condition, what, seconds=browser.DEADLINE_SECONDS):
        if browser.poll(condition, seconds):
            return
        self.fail(f'{what} never came; the screen:\n' + '\n'.join(self.screen_rows()))

    def wait_for_screen(self, text):
        self.wait_for(lambda: any(text in row for row in self.screen_rows()), repr(text))

    def pixel(self, x, y):
        return tuple(driver.execute_script(
            "return [...document.getElementById('ecran').getContext('2d').getImageData(arguments[0], arguments[1], 1, 1).data];",
            x, y)[:3])

    def cell_colours(self, row, column):
        """The colours of a cell's 8x16 pixels."""
        data = driver.execute_script(
            "return [...document.getElementById('ecran').getContext('2d')"
            ".getImageData(arguments[0], arguments[1], 8, 16).data];", (column - 1) * 8, (row - 1) * 16)
        return {tuple(data[i:i + 3]) for i in range(0, len(data), 4)}

    # ---- Typing ----
    def type(self, keys):
        ActionChains(driver).send_keys(keys).perform()

    def answer(self, prompt, keys):
        self.wait_for_screen(prompt)
        self.type(keys)

    def type_dead_key_then(self, letter, composed):
        """A French keyboard's ^ dead key, then the letter that gives `composed`."""
        for event in ({'type': 'keyDown', 'key': 'Dead', 'code': 'BracketLeft', 'windowsVirtualKeyCode': 221},
                      {'type': 'keyUp', 'key': 'Dead', 'code': 'BracketLeft', 'windowsVirtualKeyCode': 221},
                      {'type': 'keyDown', 'key': composed, 'code': f'Key{letter.upper()}', 'text': composed,
                       'windowsVirtualKeyCode': ord(letter.upper())},
                      {'type': 'keyUp', 'key': letter, 'code': f'Key{letter.upper()}',
                       'windowsVirtualKeyCode': ord(letter.upper())}):
            driver.execute_cdp_cmd('Input.dispatchKeyEvent', event)

    def design_up_to_file_name(self, frequency, elements, element_mm, boom_mm, mounting):
        self.answer('Voulez-vous continuer', ENTER)
        self.answer('Votre CHOIX (<─┘=1', '1' + ENTER)
        self.answer('Fréquence centrale', frequency + ENTER)
        self.answer("Combien d'éléments", elements + ENTER)
        self.answer('Quelle unité', 'M' + ENTER)
        self.answer('Diamètre des éléments', element_mm + ENTER)
        self.answer('Diamètre ou arête du boom', boom_mm + ENTER)
        self.answer('Votre CHOIX (1 ou 2 ou 3)', mounting + ENTER)
        self.answer('Acceptez-vous ces données', ENTER)
        self.answer('Voulez-vous ENREGISTRER', ENTER)
        self.wait_for_screen('Nom du FICHIER')

    def downloaded(self, name):
        path = self.downloads / name
        self.wait_for(lambda: path.exists() and not any(self.downloads.glob('*.crdownload')), f'the download {name}')
        return path.read_bytes()

    def wait_for_end(self):
        self.wait_for(lambda: driver.find_element(By.ID, 'fin').is_displayed(), 'the end of the program')

    # ---- The tests ----
    def test_banner_in_its_colours_scaled_centred_with_the_blinking_cursor(self):
        blue, yellow, white = (0, 0, 0xAA), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF)
        self.assertEqual(self.pixel(0, 0), blue)
        self.assertEqual(self.cell_colours(1, 7), {yellow, blue})    # ╔
        self.assertEqual(self.cell_colours(24, 20), {white, blue})   # V of the prompt
        # The cursor after "? " on row 24: an underline in one blink phase only, sampled a dozen
        # times at least and until both phases have shown.
        underline_rows = []

        def both_phases_seen():
            underline_rows.append(self.pixel(60 * 8 + 3, 23 * 16 + 13))
            return len(underline_rows) >= 12 and len(set(underline_rows)) >= 2
        self.wait_for(both_phases_seen, 'both blink phases of the cursor')
        self.assertEqual(set(underline_rows), {yellow, blue})  # the ink of the blank cell under it
        # Whole multiples where two or more fit, else the largest size that fits; centred on black
        # under the form's link; a page too small keeps the screen's top left in view.
        self.addCleanup(driver.set_window_size, 1400, 1000)
        for window_size in ((1400, 1000), (700, 500)):
            driver.set_window_size(*window_size)
            box = driver.execute_script(
                "const canvas = document.getElementById('ecran'); const box = canvas.getBoundingClientRect();"
                "const page = document.documentElement; const link = document.getElementById('lien-calcul');"
                "return [box.left, box.top, box.width, box.height, page.clientWidth, page.clientHeight,"
                " link.getBoundingClientRect().height, getComputedStyle(canvas).imageRendering,"
                " getComputedStyle(document.body).backgroundColor];")
            left, top, width, height, page_width, page_height, link_height, rendering, paper = box
            room = page_height - link_height
            fits = min(page_width / 640, (page_height - math.ceil(link_height)) / 400)
            # Below two, cells of whole pixels: 80 columns and 25 rows of them.
            size = (640 * int(fits), 400 * int(fits)) if fits >= 2 else (80 * int(8 * max(1, fits)),
                                                                           25 * int(16 * max(1, fits)))
            self.assertAlmostEqual(width, size[0], delta=0.5, msg=window_size)
            self.assertAlmostEqual(height, size[1], delta=0.5, msg=window_size)
            self.assertAlmostEqual(left, max(0, (page_width - width) / 2), delta=0.5)
            self.assertAlmostEqual(top, link_height + max(0, (room - height) / 2), delta=0.5)
            self.assertEqual((rendering, paper), ('pixelated', 'rgb(0, 0, 0)'))

    def test_screen_text_language_label_and_focus_for_screen_readers(self):
        rows = self.screen_rows()
        self.assertEqual(len(rows), 25)
        self.assertEqual(rows[1], '      ║                           YAGOPLAN                               ║')
        self.assertEqual(rows[23], '                   Voulez-vous continuer (N ou <─┘=Oui) : ?')
        region = driver.find_element(By.ID, 'texte-ecran')
        self.assertEqual(region.get_attribute('aria-live'), 'polite')
        canvas = driver.find_element(By.ID, 'ecran')
        self.assertIn('Écran de YAGOPLAN', canvas.get_attribute('aria-label'))
        self.assertEqual(driver.execute_script('return document.activeElement.id;'), 'ecran')
        self.assertEqual(driver.execute_script('return [document.documentElement.lang, document.title];'),
                         ['fr', 'YAGOPLAN'])
        # The text follows the screen.
        self.type(ENTER)
        self.wait_for_screen('***** MENU PRINCIPAL *****')
        self.assertEqual(self.screen_rows()[5], '          1 - Calculer une YAGI pour VHF/UHF et Fréquences Micro-Ondes')

    def test_the_screens_focus_ring_stands_out_three_to_one_on_black_and_on_the_programs_blue(self):
        colour = driver.execute_script(
            "for (const sheet of document.styleSheets) for (const rule of sheet.cssRules)"
            "  if (rule.selectorText === '#ecran:focus-visible') return rule.style.outlineColor;")
        ring = [int(part) for part in re.findall(r'\d+', colour)]

        def luminance(rgb):
            linear = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in rgb]
            return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]

        for background in ((0, 0, 0), (0, 0, 0xAA)):
            ratio = (luminance(ring) + 0.05) / (luminance(background) + 0.05)
            self.assertGreaterEqual(ratio, 3, background)

    def test_same_origin_page_under_its_content_security_policy(self):
        html = (Path(WEB_DIR) / 'index.html').read_text(encoding='utf-8')
        self.assertIn('<meta http-equiv="Content-Security-Policy" content="default-src \'self\'; '
                      'script-src \'self\' \'wasm-unsafe-eval\'">', html)
        self.assertNotIn(' style=', html)
        self.assertNotIn('<style', html)
        scripts = driver.execute_script("return [...document.scripts].map((script) => [script.src, script.text]);")
        self.assertTrue(scripts and all(source and not text.strip() for source, text in scripts))
        origin = address.rstrip('/')
        loaded = driver.execute_script(
            "return performance.getEntriesByType('resource').map((entry) => entry.name);")
        self.assertEqual(loaded.count(origin + '/yagoplan.wasm'), 1)  # the preload serves the compile
        self.assertEqual([url for url in loaded if not url.startswith(origin + '/')], [])
        # The browser offers to install the pages (the web app's manifest, its icons, the service worker).
        self.assertEqual(driver.execute_cdp_cmd('Page.getInstallabilityErrors', {}), {'installabilityErrors': []})

    def test_a_whole_yagi_design_downloads_the_results_file_of_the_fixture(self):
        self.design_up_to_file_name('144', '10', '6', '20', '3')
        self.type('essai' + ENTER)
        self.answer('Continuer avec ces valeurs', ENTER)
        self.answer("Continuer avec l'espacement des éléments", ENTER)
        self.answer("Continuer avec l'espacement progressif", ENTER)
        self.answer('Appuyez sur une touche !', ' ')
        self.answer('pour revenir au début du programme', ' ')
        self.wait_for_screen('***** MENU PRINCIPAL *****')
        self.assertEqual(self.downloaded('essai.txt'), (FIXTURES / 'yagi_results_worked_example.txt').read_bytes())
        self.assertEqual(driver.execute_script(
            'return [localStorage.length, sessionStorage.length, document.cookie];'), [0, 0, ''])

    def test_accented_name_by_dead_key_then_the_end_of_the_program_and_start_again(self):
        self.design_up_to_file_name('1000', '12', '3', '10', '2')
        self.type('f' + 'e' + 'n')
        self.type_dead_key_then('e', 'ê')
        self.type('tre-été' + ENTER)
        self.answer('Continuer avec ces valeurs', 'Q' + ENTER)
        self.answer('SOUHAITEZ-VOUS VRAIMENT QUITTER', 'O' + ENTER)
        self.answer('Press any key to continue', 'x')
        self.wait_for_end()
        self.assertEqual(driver.find_element(By.ID, 'fin-texte').text, 'Fin du programme YAGOPLAN.')
        self.assertFalse(driver.find_element(By.ID, 'ecran').is_displayed())
        self.assertEqual(driver.execute_script('return document.activeElement.id;'), 'recommencer')
        expected = (FIXTURES / 'yagi_results_quit_at_details.txt').read_bytes().replace(
            b'quitte.txt', 'fenêtre-été.txt'.encode('cp437'))
        self.assertEqual(self.downloaded('fenêtre-été.txt'), expected)
        # The button starts the program again.
        self.type(ENTER)
        self.wait_for_screen('Voulez-vous continuer')
        self.assertTrue(driver.find_element(By.ID, 'ecran').is_displayed())

    def test_run_time_error_boxes_answered_yes_then_no(self):
        self.design_up_to_file_name('144', '10', '6', '20', '3')
        self.type('nulle\\part' + ENTER)
        self.wait_for_screen('Unhandled Error #76')
        self.wait_for_screen('Path not found')
        self.wait_for_screen('[ Yes ]    [ No ]')
        self.type(ENTER)  # Yes: the result screens go on, and the first write fails
        self.wait_for_screen('Unhandled Error #52')
        self.wait_for_screen('Bad file name or number')
        self.type('n')
        self.wait_for_end()
        self.assertEqual(driver.find_element(By.ID, 'fin-texte').text, 'Fin du programme YAGOPLAN.')
        self.assertEqual(list(self.downloads.iterdir()), [])

    def test_ctrl_v_pastes_the_clipboard_as_the_window_does(self):
        driver.execute_cdp_cmd('Browser.grantPermissions', {
            'origin': address.rstrip('/'), 'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        self.assertEqual(driver.execute_async_script(
            "navigator.clipboard.writeText('1\\r\\n144\\r\\n').then(() => arguments[0]('written'));"), 'written')
        self.answer('Voulez-vous continuer', ENTER)
        self.wait_for_screen('***** MENU PRINCIPAL *****')
        ActionChains(driver).key_down(Keys.CONTROL).send_keys('v').key_up(Keys.CONTROL).perform()
        self.wait_for_screen("Combien d'éléments")
        self.assertIn("Fréquence centrale de l'antenne en MHz   ? 144", '\n'.join(self.screen_rows()))

    def test_tab_leaves_the_screen_and_the_link_is_followed_by_the_keyboard(self):
        self.assertEqual(driver.execute_script('return document.activeElement.id;'), 'ecran')
        # Shift+Tab from the screen reaches the link above it, Tab comes back; the program saw neither.
        ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(driver.execute_script('return document.activeElement.getAttribute("href");'), 'calcul.html')
        self.assertTrue(tuple(driver.execute_script(audit.FOCUSED))[1], 'the link shows no focus mark')
        self.type(Keys.TAB)
        self.assertEqual(driver.execute_script('return document.activeElement.id;'), 'ecran')
        self.type(Keys.TAB)
        self.assertNotEqual(driver.execute_script('return document.activeElement.id;'), 'ecran')
        self.assertIn('Voulez-vous continuer', self.screen_rows()[23])
        # Enter on the link opens the form, not the program's next screen.
        driver.find_element(By.ID, 'ecran').click()
        ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(driver.execute_script('return document.activeElement.getAttribute("href");'), 'calcul.html')
        self.type(ENTER)
        self.wait_for(lambda: urllib.parse.urlparse(driver.current_url).path == '/calcul.html', 'the form: ' + driver.current_url)
        self.assertEqual(audit.audit(driver), [])

    def test_a_laptop_screen_shows_it_large_and_zoom_enlarges_it(self):
        self.addCleanup(driver.execute_cdp_cmd, 'Emulation.clearDeviceMetricsOverride', {})
        size = "const box = document.getElementById('ecran').getBoundingClientRect();" \
               "return [box.width, box.height, devicePixelRatio];"
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                               {'width': 1366, 'height': 768, 'deviceScaleFactor': 1, 'mobile': False})
        driver.get(address)
        self.wait_for_screen('Voulez-vous continuer')
        width, height, _ = driver.execute_script(size)
        self.assertGreaterEqual(width, 1024)
        self.assertGreaterEqual(height, 640)
        # Browser zoom at 200 %: half as many CSS pixels, each two device pixels; the screen grows.
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                               {'width': 683, 'height': 384, 'deviceScaleFactor': 2, 'mobile': False})
        self.wait_for(lambda: driver.execute_script(size)[2] == 2, 'the zoom')
        zoomed_width, _, ratio = driver.execute_script(size)
        self.assertGreater(zoomed_width * ratio, 1.5 * width)

    def test_a_laptop_screen_fits_without_a_scrollbar_its_glyphs_sharp_or_evenly_smoothed(self):
        self.addCleanup(driver.execute_cdp_cmd, 'Emulation.clearDeviceMetricsOverride', {})
        # (viewport height, least width, device pixels per pixel of the picture when a whole number)
        for viewport_height, least_width, multiple in ((900, 1280, 2), (768, 1100, None), (625, 950, None)):
            driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                   {'width': 1366, 'height': viewport_height, 'deviceScaleFactor': 1, 'mobile': False})
            driver.get(address)
            self.wait_for_screen('Voulez-vous continuer')
            left, top, width, height, store_width, store_height, overflow = driver.execute_script(
                "const canvas = document.getElementById('ecran'); const box = canvas.getBoundingClientRect();"
                "const page = document.documentElement;"
                "return [box.left, box.top, box.width, box.height, canvas.width, canvas.height,"
                " [page.scrollWidth - page.clientWidth, page.scrollHeight - page.clientHeight]];")
            self.assertEqual(overflow, [0, 0], viewport_height)
            self.assertGreaterEqual(width, least_width)
            if multiple:
                self.assertEqual((store_width, store_height, width), (640, 400, 640 * multiple))
            else:  # a canvas pixel to each device pixel, in cells of whole pixels
                self.assertEqual((store_width, store_height), (width, height))
                self.assertEqual((store_width % 80, store_height % 25), (0, 0))
            # What the screen shows is the canvas's pixels, each enlarged to a whole square (the
            # cursor's row left out, as it blinks).
            shot = driver.execute_cdp_cmd('Page.captureScreenshot', {'clip': {
                'x': left, 'y': top, 'width': width, 'height': height * 23 / 25, 'scale': 1}})['data']
            self.assertEqual(driver.execute_async_script(SHOWN_AS_DRAWN, shot), 0, viewport_height)
        # Every cell of one character and colours is drawn alike, its strokes smoothed.
        self.assertEqual({self.screen_rows()[0][column] for column in (9, 39)}, {'═'})
        cell = f'const cell = (column) => [...canvas.getContext("2d").getImageData(column * {store_width // 80}, 0, ' \
               f'{store_width // 80}, {store_height // 25}).data];'
        ninth, thirty_ninth = driver.execute_script(
            "const canvas = document.getElementById('ecran');" + cell + "return [cell(9), cell(39)];")
        self.assertEqual(ninth, thirty_ninth)
        self.assertGreater(len({tuple(ninth[i:i + 3]) for i in range(0, len(ninth), 4)}), 2)

    def test_on_a_touch_phone_the_screen_takes_the_width_and_an_on_screen_keyboard_types(self):
        self.addCleanup(driver.execute_cdp_cmd, 'Emulation.setTouchEmulationEnabled', {'enabled': False})
        self.addCleanup(driver.execute_cdp_cmd, 'Emulation.clearDeviceMetricsOverride', {})
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                               {'width': 360, 'height': 640, 'deviceScaleFactor': 3, 'mobile': True})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        driver.get(address)
        self.wait_for_screen('Voulez-vous continuer')
        self.wait_for(lambda: driver.find_element(By.ID, 'saisie').is_displayed(), 'the keyboard bar')
        width, scroll_width = driver.execute_script(
            "return [document.getElementById('ecran').getBoundingClientRect().width,"
            " document.documentElement.scrollWidth];")
        self.assertAlmostEqual(width, 360, delta=0.5)
        self.assertLessEqual(scroll_width, 360)
        self.assertTrue(driver.find_element(By.CSS_SELECTOR, '#vers-calcul a[href="calcul.html"]').is_displayed())
        # The buttons and the box the on-screen keyboard types into reach the program as keys.
        driver.find_element(By.CSS_SELECTOR, '#clavier button[data-key="Enter"]').click()
        self.wait_for_screen('***** MENU PRINCIPAL *****')
        driver.find_element(By.ID, 'ouvrir-clavier').click()
        self.assertEqual(driver.execute_script('return document.activeElement.id;'), 'saisie')
        box = driver.find_element(By.ID, 'saisie')
        box.send_keys('1')
        driver.find_element(By.CSS_SELECTOR, '#clavier button[data-key="Enter"]').click()
        self.wait_for_screen('Fréquence centrale')
        box.send_keys('1445')
        box.send_keys(Keys.BACKSPACE)
        box.send_keys(Keys.ENTER)
        self.wait_for_screen("Combien d'éléments")
        self.assertIn("Fréquence centrale de l'antenne en MHz   ? 144", '\n'.join(self.screen_rows()))
        self.assertEqual(box.get_attribute('value'), '')
        driver.find_element(By.CSS_SELECTOR, '#clavier button[data-key="Escape"]').click()
        self.assertEqual(audit.audit(driver), [])

    def test_a_server_that_never_answers_has_the_reload_served_from_the_copy(self):
        own_address, hang, hung, stop = hanging_server(WEB_DIR)
        self.addCleanup(stop)
        version = re.search(r"const version = '([0-9a-f]+)'", (Path(WEB_DIR) / 'sw.js').read_text()).group(1)
        driver.get(own_address + 'index.html')
        self.wait_for_screen('Voulez-vous continuer')
        self.wait_for(lambda: driver.execute_async_script(
            "const [name, done] = arguments; caches.keys().then((names) =>"
            " done(navigator.serviceWorker.controller !== null && names.includes(name)));",
            'yagoplan-' + version), 'the copy kept')
        hang.set()
        driver.get(own_address + 'index.html')
        self.wait_for_screen('Voulez-vous continuer')
        self.assertIn('/index.html', hung)  # asked of the network first
        self.type(ENTER)
        self.wait_for_screen('***** MENU PRINCIPAL *****')

    def test_the_server_sends_the_headers_a_host_should_send(self):
        for page, media_type in (('', 'text/html'), ('calcul.html', 'text/html'), ('yagoplan.wasm', 'application/wasm'),
                                 ('nec2c.wasm', 'application/wasm'), ('solver-worker.js', 'text/javascript'),
                                 ('sw.js', 'text/javascript'), ('yagoplan.webmanifest', 'application/manifest+json')):
            with urllib.request.urlopen(address + page) as answer:
                self.assertEqual(answer.headers['Content-Security-Policy'],
                                 "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; frame-ancestors 'none'")
                self.assertEqual(answer.headers['X-Content-Type-Options'], 'nosniff')
                self.assertEqual(answer.headers['Referrer-Policy'], 'no-referrer')
                self.assertEqual(answer.headers.get_content_type(), media_type, page)
        self.assertEqual(audit.audit(driver), [])

    def test_a_refused_frequency_sounds_the_three_tones(self):
        self.answer('Voulez-vous continuer', ENTER)
        self.answer('Votre CHOIX (<─┘=1', '1' + ENTER)
        self.answer('Fréquence centrale', '0' + ENTER)
        self.wait_for(lambda: len(driver.execute_script('return soundsPlayed;')) == 3, 'three tones')
        for sound, hertz in zip(driver.execute_script('return soundsPlayed;'), (1500, 1200, 1500)):
            self.assertAlmostEqual(sound['seconds'], 3 / 18.2, delta=0.001)
            self.assertAlmostEqual(sound['crossings'] / 2 / sound['seconds'], hertz, delta=hertz * 0.01)
            self.assertAlmostEqual(sound['peak'], 6000 / 32768, delta=0.001)


if __name__ == '__main__':
    if len(sys.argv) < 2 or not os.path.isfile(os.path.join(sys.argv[1], 'index.html')):
        sys.exit(__doc__)
    WEB_DIR = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
