"""The browser edition in headless Chromium: worked courses on every page,
the boxes and their order against the writes, help, the locale's separator,
the narrow layout, the designed rectangles, and a reload with the server gone.

    /usr/bin/python3 tests/web/test_web.py build/wasm/web [SHOTS_DIR]
"""

import functools
import http.server
import json
import os
import sys
import tempfile
import threading
import time
import traceback

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = sys.argv[1]
SHOTS = sys.argv[2] if len(sys.argv) > 2 else None

# Worked courses, one per page: (page, [(field, text)...], button, {control: text}).
# The texts are the replay tool's for the same events.
COURSES = [
    (0, [("Edit1", "7"), ("Edit2", "100")], "Button1", {
        "Label6": "Величина индуктивности = 5.1594  мкГн",
        "Edit24": "5.15938758850098",
        "Label9": "Вспомогательная величина LC =515.94",
        "Label7": "Результаты расчета устраивают? (Да/Нет)",
        "Label4": "Нажмите клавишу<Выполнить расчет>",
    }),
    (1, [("Edit3", "10"), ("Edit4", "20"), ("Edit5", "30")], "Button6", {
        "Label13": "Нажмите на клавишу <Выполнить расчет>",
        "Label15": "Результат расчета",
        "Label16": "Число витков катушки = 31.2 витков",
    }),
    (2, [("Edit6", "100"), ("Edit7", "10"), ("Edit8", "10"), ("Edit9", "5")], "Button7", {
        "Label22": "Результат расчета",
        "Label23": "Число витков катушки = 141 витков",
    }),
    (3, [("Edit10", "50"), ("Edit11", "20"), ("Edit12", "10"), ("Edit13", "6"), ("Edit14", "100")], "Button8", {
        "Label33": "Число витков катушки = 13.51 витков",
    }),
    (4, [("Edit15", "20"), ("Edit16", "20"), ("Edit17", "10"), ("Edit18", "6"), ("Edit19", "100")], "Button9", {
        "Label40": "Результат расчета",
        "Label41": "Индуктивность катушки = 109.5 мкГн",
    }),
    (5, [("Edit20", "10"), ("Edit21", "365"), ("Edit22", "50"), ("Edit23", "500")], "Button10", {
        "Label48": "Емкость С0min  =  53.57 пф",
        "Label49": "Емкость С0max  =  226.8 пф",
    }),
]

CHROME_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-dev-shm-usage",
]


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class Server:
    """The site on a free localhost port; stop() takes it away for good."""

    def __init__(self, root):
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=root))
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def browser(lang="en-US"):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in CHROME_FLAGS:
        options.add_argument(flag)
    options.add_argument(f"--user-data-dir={tempfile.mkdtemp(prefix='sorbalem-web-')}")
    options.add_argument(f"--lang={lang}")
    options.add_argument("--window-size=800,600")
    options.add_experimental_option("prefs", {"intl.accept_languages": lang})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(20)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 800, "height": 600, "deviceScaleFactor": 1, "mobile": False})
    return driver


class Page:
    # The tests of the pages read the Russian texts: they ask for Russian in the
    # address, which is not remembered; lang=None leaves the choice to the page.
    def __init__(self, driver, url, lang="ru"):
        self.d = driver
        self.url = url + (f"?lang={lang}" if lang else "")

    def open(self):
        self.d.get(self.url)
        WebDriverWait(self.d, 20).until(lambda d: d.execute_script("return document.documentElement.dataset.ready"))
        return self

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def control(self, name, root="#client"):
        return self.d.find_element(By.CSS_SELECTOR, f'{root} [data-control="{name}"]')

    def tab(self, page):
        self.d.find_element(By.CSS_SELECTOR, f'.tab[data-page="{page}"]').click()

    def type(self, name, text):
        self.control(name).send_keys(text)

    def click(self, name):
        self.control(name).click()

    def run_course(self, page, fields, button):
        # On its page: type each field, then press the button.
        self.tab(page)
        for name, text in fields:
            self.type(name, text)
        self.click(button)

    def text(self, name):
        return self.js("const e = document.querySelector('#client [data-control=\"' + arguments[0] + '\"]');"
                       "return e.tagName === 'INPUT' ? e.value : e.textContent;", name)

    def box(self):
        return self.js("""
            const b = document.getElementById('box');
            return {open: b.open, kind: b.dataset.kind, caption: b.querySelector('.boxcaption').textContent,
                    text: b.querySelector('.boxtext').textContent,
                    icon: getComputedStyle(b.querySelector('.boxicon')).display !== 'none',
                    ok: b.querySelector('.ok').textContent};""")

    def wait_box(self, open_=True):
        WebDriverWait(self.d, 5).until(lambda d: self.box()["open"] == open_)
        return self.box()

    def keys(self, *keys):
        webdriver.ActionChains(self.d).send_keys(*keys).perform()

    def core_design(self):
        # The rows straight from the core, in a module instance of the test's own.
        return self.d.execute_async_script("""
            const done = arguments[arguments.length - 1];
            import('./core.js').then((m) => m.default()).then((c) =>
              done(JSON.parse(c.ccall('sb_controls', 'string', [], []))));""")


def expect(actual, wanted, what):
    if actual != wanted:
        raise AssertionError(f"{what}: {actual!r} != {wanted!r}")


# ---- the tests; each gets a fresh page


def test_courses(p):
    for page, fields, button, texts in COURSES:
        p.open()
        p.run_course(page, fields, button)
        for name, text in texts.items():
            expect(p.text(name), text, f"page {page} {name}")
        expect(p.box()["open"], False, f"page {page} no box")


def test_inductance_yes_and_capacitance(p):
    p.open()
    p.type("Edit1", "7")
    p.type("Edit2", "100")
    for button in ("Button1", "Button3", "Button13", "Button12"):
        p.click(button)
    for name, text in {"Label8": "Расчет выполнен", "Edit3": "5.15938758850098", "Edit6": "5.15938758850098",
                       "Edit10": "5.15938758850098", "Edit25": "5.15938758850098",
                       "Label6": " Величина емкости = 100 пФ"}.items():
        expect(p.text(name), text, name)


def test_error_box_after_partial_writes(p):
    p.open()
    p.type("Edit1", "x")
    p.type("Edit24", "1")
    p.click("Button1")
    box = p.wait_box()
    # The write before the error is on screen while the box is open.
    expect(p.text("Label50"), "Индуктивность катушки, мкГн", "Label50 under the box")
    expect(p.js("return document.querySelector('[data-control=Label50]').checkVisibility()"), True, "Label50 shown")
    expect((box["kind"], box["text"], box["caption"], box["icon"], box["ok"]),
           ("error", "'x' is not a valid floating point value.", "sorbalem", True, "OK"), "error box")
    p.keys(Keys.ENTER)
    p.wait_box(False)


def test_missing_input_box(p):
    p.open()
    p.click("Button1")
    box = p.wait_box()
    expect((box["kind"], box["text"], box["caption"], box["icon"]),
           ("message", "Введите недостающую величину - частоту", "sorbalem", False), "message box")
    p.keys(Keys.ESCAPE)
    p.wait_box(False)


def test_math_box_before_its_write(p):
    p.open()
    p.tab(1)
    for name, text in (("Edit3", "-10"), ("Edit4", "20"), ("Edit5", "30")):
        p.type(name, text)
    p.click("Button6")
    box = p.wait_box()
    expect((box["kind"], box["text"], box["icon"]), ("math", "sqrt: DOMAIN error", True), "math box")
    expect(p.text("Label16"), "", "Label16 waits for the box")
    p.d.find_element(By.CSS_SELECTOR, "#box .ok").click()
    p.wait_box(False)
    expect(p.text("Label16"), "Число витков катушки = NAN витков", "Label16 after the box")


def test_box_copies_its_text(p):
    p.d.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"],
                                                     "origin": p.url.rstrip("/")})
    p.open()
    p.click("Button1")
    p.wait_box()
    webdriver.ActionChains(p.d).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
    time.sleep(0.2)
    expect(p.box()["open"], True, "Ctrl+C leaves the box open")
    copied = p.d.execute_async_script("navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('' + e))")
    expect(copied, "Введите недостающую величину - частоту", "clipboard")


def help_state(p):
    return p.js("""
        const h = document.getElementById('help'), f = h.querySelector('iframe');
        return {open: h.open, page: f.contentWindow ? f.contentWindow.location.pathname.split('/').pop() : '',
                hash: f.contentWindow ? f.contentWindow.location.hash : '',
                caption: h.querySelector('.helpcaption').textContent,
                title: f.contentDocument ? f.contentDocument.title : ''};""")


def wait_help(p, page):
    WebDriverWait(p.d, 5).until(lambda d: help_state(p)["page"] == page and help_state(p)["caption"])
    return help_state(p)


def test_help_f1_button_links_esc(p):
    p.open()
    p.tab(2)
    p.control("Edit6").click()
    p.keys(Keys.F1)
    state = wait_help(p, "context-3.html")
    expect(state["caption"], state["title"], "help caption is the topic's title")
    # A link between topics.
    frame = p.d.find_element(By.CSS_SELECTOR, "#help iframe")
    p.d.switch_to.frame(frame)
    p.d.find_element(By.CSS_SELECTOR, 'a[href="context-1.html#pages"]').click()
    p.d.switch_to.default_content()
    state = wait_help(p, "context-1.html")
    expect(state["hash"], "#pages", "link target")
    p.d.switch_to.frame(frame)
    p.d.find_element(By.TAG_NAME, "body").send_keys(Keys.ESCAPE)
    p.d.switch_to.default_content()
    WebDriverWait(p.d, 5).until(lambda d: not help_state(p)["open"])
    # The visible help control opens the current page's topic.
    p.tab(5)
    p.d.find_element(By.ID, "help-button").click()
    wait_help(p, "context-6.html")
    p.keys(Keys.ESCAPE)
    WebDriverWait(p.d, 5).until(lambda d: not help_state(p)["open"])


def test_about_box(p):
    p.open()
    design = p.core_design()
    p.click("Button11")
    WebDriverWait(p.d, 5).until(lambda d: p.js("return document.getElementById('about').open"))
    for row in design["about"]["rows"]:
        if row["kind"] in ("label", "button"):
            shown = p.js("return document.querySelector(arguments[0]).textContent", f'#about [data-control="{row["id"]}"]')
            expect(shown, row["text"], f"About {row['id']}")
    p.d.find_element(By.CSS_SELECTOR, '#about [data-control="Button1"]').click()
    WebDriverWait(p.d, 5).until(lambda d: not p.js("return document.getElementById('about').open"))


def test_exit_closes_a_window_a_script_opened(p):
    p.open()
    main = p.d.current_window_handle
    p.js("window.open(location.href, 'exit-test')")
    WebDriverWait(p.d, 5).until(lambda d: len(d.window_handles) == 2)
    p.d.switch_to.window(next(h for h in p.d.window_handles if h != main))
    try:
        WebDriverWait(p.d, 20).until(lambda d: d.execute_script("return document.documentElement.dataset.ready"))
        p.tab(3)
        p.click("Button5")
        WebDriverWait(p.d, 5).until(lambda d: len(d.window_handles) == 1)
    finally:
        p.d.switch_to.window(main)


def test_tab_order(p):
    p.open()
    design = p.core_design()
    for index, page in enumerate(design["pages"]):
        p.tab(index)
        order = [r["id"] for r in sorted((r for r in page["rows"] if r["tabOrder"] >= 0), key=lambda r: r["tabOrder"])]
        order += [r["id"] for r in sorted(design["windowButtons"], key=lambda r: r["tabOrder"])]
        p.js("document.querySelector('.tab.current').focus()")
        seen = []
        for _ in order:
            p.keys(Keys.TAB)
            seen.append(p.js("return document.activeElement.dataset.control"))
        expect(seen, order, f"tab order of page {index}")


def test_title_and_tabs_from_core(p):
    p.open()
    design = p.core_design()
    expect(p.d.title, design["window"]["caption"], "title")
    tabs = [t.text for t in p.d.find_elements(By.CSS_SELECTOR, ".tab")]
    expect(tabs, [page["caption"] for page in design["pages"]], "tabs")


def test_wide_rectangles(p):
    p.open()
    design = p.core_design()
    wrong = []

    def check(rows, origin_selector, root):
        for row in rows:
            r = p.js("""
                const o = document.querySelector(arguments[0]), e = document.querySelector(arguments[1]);
                const a = o.getBoundingClientRect(), b = e.getBoundingClientRect();
                return [b.left - a.left - o.clientLeft, b.top - a.top - o.clientTop, b.width, b.height,
                        parseFloat(getComputedStyle(e).fontSize)];""",
                     origin_selector, f'{root} [data-control="{row["id"]}"]')
            want = [row["left"], row["top"], row["width"], row["height"]]
            got = [round(v, 2) for v in r[:4]]
            # Labels take the size of their text: only their corner is designed.
            n = 2 if row["kind"] == "label" else 4
            if got[:n] != want[:n]:
                wrong.append(f"{row['id']}: {got[:n]} != {want[:n]}")
            if row["fontHeight"] and r[4] != row["fontHeight"]:
                wrong.append(f"{row['id']}: font {r[4]} != {row['fontHeight']}")

    for index, page in enumerate(design["pages"]):
        p.tab(index)
        check(page["rows"], f'.page[data-page="{index}"]', f'.page[data-page="{index}"]')
    check(design["windowButtons"], "#client", ".windowbuttons")
    p.click("Button11")
    check(design["about"]["rows"], "#about .aboutclient", "#about")
    if wrong:
        raise AssertionError("; ".join(wrong))


def test_narrow_layout(p):
    p.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                        {"width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True})
    try:
        p.open()
        problems = []
        for index in range(6):
            p.tab(index)
            found = p.js("""
                const out = [];
                if (document.documentElement.scrollWidth > innerWidth) out.push('scrolls sideways: ' + document.documentElement.scrollWidth);
                for (const e of document.querySelectorAll('#window *')) {
                  if (!e.checkVisibility()) continue;
                  const r = e.getBoundingClientRect(), name = e.dataset.control || e.className || e.tagName;
                  if (r.right > innerWidth + 0.5) out.push(name + ' ends at ' + r.right);
                  if (e.matches('button, input') && (r.height < 40 || r.width < 40)) out.push(name + ' is ' + r.width + 'x' + r.height);
                  const own = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
                  if ((own || e.matches('input')) && parseFloat(getComputedStyle(e).fontSize) < 12) out.push(name + ' font ' + getComputedStyle(e).fontSize);
                }
                // Each field right after the label beside it, as a form reads.
                for (const e of document.querySelectorAll('.page:not([hidden]) input'))
                  if (!e.previousElementSibling || !e.previousElementSibling.matches('.label'))
                    out.push(e.dataset.control + ' follows ' + (e.previousElementSibling?.dataset.control || 'nothing'));
                // Every control with something to show is there.
                for (const e of document.querySelectorAll('.page:not([hidden]) .control'))
                  if (!e.checkVisibility() && !(e.matches('.label') && !e.textContent) && !e.matches('.bevel'))
                    out.push(e.dataset.control + ' hidden');
                return out;""")
            problems += [f"page {index}: {x}" for x in found]
        # The About box reflows too.
        p.click("Button11")
        problems += p.js("""
            const out = [];
            for (const e of document.querySelectorAll('#about .aboutclient > *')) {
              const r = e.getBoundingClientRect();
              if (r.left < 0 || r.right > innerWidth) out.push('About ' + e.dataset.control + ' outside: ' + r.left + '..' + r.right);
              if (e.matches('button') && (r.height < 40 || r.width < 40)) out.push('About OK is ' + r.width + 'x' + r.height);
            }
            return out;""")
        p.keys(Keys.ESCAPE)
        # A course works there too.
        page, fields, button, texts = COURSES[1]
        p.run_course(page, fields, button)
        for name, text in texts.items():
            expect(p.text(name), text, f"narrow {name}")
        if problems:
            raise AssertionError("; ".join(problems))
    finally:
        p.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": 800, "height": 600, "deviceScaleFactor": 1, "mobile": False})


def test_no_sideways_scroll_at_any_width(p):
    wide = []
    try:
        for width in (320, 412, 600, 619, 620, 1280):
            p.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": width, "height": 700, "deviceScaleFactor": 1, "mobile": width < 620})
            p.open()
            for index in range(6):
                p.tab(index)
                if p.js("return document.documentElement.scrollWidth > innerWidth"):
                    wide.append(f"{width} px, page {index}")
    finally:
        p.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": 800, "height": 600, "deviceScaleFactor": 1, "mobile": False})
    if wide:
        raise AssertionError("scrolls sideways at " + ", ".join(wide))


SHOT_SIZES = ((800, 600, "wide"), (360, 740, "narrow"))


def shoot_pages(p, width, height, prefix):
    # Each page after its course, on a fresh page at the given size.
    p.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                        {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    p.open()
    for page, fields, button, _ in COURSES:
        p.run_course(page, fields, button)
        p.js("window.scrollTo(0, 0)")
        p.d.save_screenshot(os.path.join(SHOTS, f"{prefix}-page{page + 1}.png"))


def test_screenshots(p):
    if not SHOTS:
        return
    os.makedirs(SHOTS, exist_ok=True)
    for width, height, name in SHOT_SIZES:
        shoot_pages(p, width, height, name)
        p.open()
        p.type("Edit1", "x")
        p.type("Edit24", "1")
        p.click("Button1")
        p.wait_box()
        p.d.save_screenshot(os.path.join(SHOTS, f"{name}-error-box.png"))
        p.keys(Keys.ENTER)
        p.wait_box(False)
        p.d.find_element(By.ID, "help-button").click()
        wait_help(p, "context-1.html")
        p.d.save_screenshot(os.path.join(SHOTS, f"{name}-help.png"))
        p.keys(Keys.ESCAPE)
        p.click("Button11")
        p.d.save_screenshot(os.path.join(SHOTS, f"{name}-about.png"))
    p.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                        {"width": 800, "height": 600, "deviceScaleFactor": 1, "mobile": False})


# Every text's colour against the first opaque background behind it, and
# every drawing's covered pixels, as the page computes them.
COLOURS_JS = """
const done = arguments[arguments.length - 1];
const channels = (css) => css.match(/[\\d.]+/g).map(Number);
const opaque = (css) => { const c = channels(css); return c.length < 4 || c[3] === 1; };
const linear = (v) => (v /= 255) <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
const luminance = ([r, g, b]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
const ratio = (a, b) => {
  const [x, y] = [luminance(a), luminance(b)].sort((m, n) => n - m);
  return (x + 0.05) / (y + 0.05);
};
function behind(element) {
  for (let e = element; e; e = e.parentElement) {
    const back = getComputedStyle(e).backgroundColor;
    if (opaque(back)) return channels(back).slice(0, 3);
  }
  return [255, 255, 255];
}
const name = (e) => (e.closest('#about') ? 'About ' : '') + (e.dataset.control || e.textContent || e.className);
const texts = [...document.querySelectorAll(
  '.control.label, .control.button, .control.edit, .tab, #help-button, .boxtext, .box .ok')].map((e) => {
  const fore = channels(getComputedStyle(e).color).slice(0, 3);
  return {name: name(e), fore, ratio: ratio(fore, behind(e))};
});
Promise.all([...document.querySelectorAll('.control.picture')].map(async (img) => {
  await img.decode();
  const canvas = document.createElement('canvas');
  canvas.width = img.naturalWidth;
  canvas.height = img.naturalHeight;
  const context = canvas.getContext('2d');
  context.filter = getComputedStyle(img).filter;
  context.drawImage(img, 0, 0);
  const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
  const inks = new Set();
  for (let i = 0; i < data.length; i += 4) if (data[i + 3] === 255) inks.add(data.slice(i, i + 3).join(','));
  const text = channels(getComputedStyle(img.parentElement).color).slice(0, 3);
  return {name: name(img), inks: [...inks], text: text.join(','), ratio: ratio(text, behind(img))};
})).then((pictures) => done({texts, pictures}));
"""


def colour_scheme(p, scheme):
    p.d.execute_cdp_cmd("Emulation.setEmulatedMedia",
                        {"features": [{"name": "prefers-color-scheme", "value": scheme}]})


def test_colour_schemes(p):
    try:
        colour_scheme(p, "light")
        p.open()
        design = p.core_design()
        rows = [r for page in design["pages"] for r in page["rows"]] + design["windowButtons"]
        designed = {r["id"]: r["colour"] for r in rows if r["colour"]}
        designed.update({"About " + r["id"]: r["colour"] for r in design["about"]["rows"] if r["colour"]})
        # As designed in the light scheme: every colour exact, black lines.
        seen = p.d.execute_async_script(COLOURS_JS)
        for text in seen["texts"]:
            if text["name"] in designed:
                hexa = "#" + "".join(f"{c:02X}" for c in text["fore"])
                expect(hexa, designed[text["name"]], f"light {text['name']}")
        for picture in seen["pictures"]:
            expect(picture["inks"], ["0,0,0"], f"light {picture['name']} lines")

        # The dark scheme, switched to with the page open as a desktop does.
        colour_scheme(p, "dark")
        seen = p.d.execute_async_script(COLOURS_JS)
        faint = [f"{t['name']} {t['ratio']:.2f}:1" for t in seen["texts"] if t["ratio"] < 4.5]
        expect(faint, [], "dark texts under 4.5:1")
        for picture in seen["pictures"]:
            expect(picture["inks"], [picture["text"]], f"dark {picture['name']} lines in the text colour")
            if picture["ratio"] < 3:
                raise AssertionError(f"dark {picture['name']} lines {picture['ratio']:.2f}:1")

        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            for width, height, name in SHOT_SIZES:
                shoot_pages(p, width, height, f"dark-{name}")
                p.click("Button11")
                p.d.save_screenshot(os.path.join(SHOTS, f"dark-{name}-about.png"))
    finally:
        p.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        p.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": 800, "height": 600, "deviceScaleFactor": 1, "mobile": False})


def test_russian_comma(ru):
    ru.open()
    expect(ru.text("Button1"), "Выполнить расчет", "Russian for a Russian browser")
    ru.type("Edit1", "3,5")
    ru.type("Edit2", "100")
    ru.click("Button1")
    expect(ru.text("Label6"), "Величина индуктивности = 20,638  мкГн", "Label6")
    expect(ru.text("Edit24"), "20,6375503540039", "Edit24")
    # The keypad's decimal key types the comma.
    ru.open()
    ru.type("Edit1", "3" + Keys.DECIMAL + "5")
    expect(ru.text("Edit1"), "3,5", "keypad decimal")


def test_english_beside_russian(server):
    # A fresh browser whose first language is not Russian: English preselected,
    # and German numbers (a decimal comma), which the language does not change.
    driver = browser("de-DE")
    try:
        en = Page(driver, server.url, lang=None).open()
        expect(en.d.title, "Tank coil calculations", "title")
        expect([t.text for t in en.d.find_elements(By.CSS_SELECTOR, ".tab")],
               ["Inductance", "Coil 1", "Coil 2", "Coil 3", "Coil 4", "Capacitor"], "tabs")
        expect(en.text("Button1"), "Calculate", "Button1")
        expect(en.js("return document.documentElement.lang"), "en", "lang")
        en.type("Edit1", "7")
        en.type("Edit2", "100")
        en.click("Button1")
        expect(en.text("Label6"), "Inductance = 5,1594  µH", "Label6")
        expect(en.text("Edit24"), "5,15938758850098", "Edit24")
        # The page's own message in English, the number rules' as they are.
        en.tab(1)
        en.click("Button6")
        expect(en.wait_box()["text"], "Enter the missing values", "missing-input box")
        en.keys(Keys.ENTER)
        en.wait_box(False)
        en.type("Edit3", "x")
        en.type("Edit4", "1")
        en.type("Edit5", "1")
        en.click("Button6")
        expect(en.wait_box()["text"], "'x' is not a valid floating point value.", "error box")
        en.keys(Keys.ENTER)
        en.wait_box(False)
        en.keys(Keys.F1)
        wait_help(en, "context-2.html")
        expect(en.js("return document.querySelector('#help iframe').contentWindow.location.pathname"),
               "/help/en/context-2.html", "English help")
        en.keys(Keys.ESCAPE)
        # The switch shows every text, results included, in Russian at once,
        # and the choice outlives a reload.
        switch = en.d.find_element(By.CSS_SELECTOR, '.languages [data-lang="ru"]')
        expect(switch.is_displayed(), True, "the switch shows")
        switch.click()
        expect(en.d.title, "Расчеты контурных катушек", "title after the switch")
        expect(en.text("Label6"), "Величина индуктивности = 5,1594  мкГн", "Label6 after the switch")
        expect(en.text("Label13"), "Нажмите на клавишу <Выполнить расчет>", "Label13 after the switch")
        en.open()
        expect(en.text("Button1"), "Выполнить расчет", "Button1 after a reload")
        expect(en.js("return document.querySelector('.languages [data-lang=\"ru\"]').ariaPressed"), "true", "pressed")
    finally:
        driver.quit()


def test_installable(p):
    p.open()
    p.d.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
    expect(p.d.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [], "installability")
    manifest = p.d.execute_cdp_cmd("Page.getAppManifest", {})
    expect(manifest["errors"], [], "manifest errors")
    expect(json.loads(manifest["data"])["name"], p.core_design()["title"], "app name")


def test_offline_reload(p, server):
    p.open()
    p.d.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
    WebDriverWait(p.d, 10).until(lambda d: p.js("return !!navigator.serviceWorker.controller") or p.d.refresh())
    server.stop()
    # Only the service worker's cache is left to answer.
    p.d.execute_cdp_cmd("Network.clearBrowserCache", {})
    p.d.refresh()
    WebDriverWait(p.d, 20).until(lambda d: p.js("return document.documentElement.dataset.ready"))
    p.type("Edit1", "7")
    p.type("Edit2", "100")
    p.click("Button1")
    expect(p.text("Label6"), "Величина индуктивности = 5.1594  мкГн", "offline Label6")
    shown = p.js("return [...document.querySelectorAll('img')].every((i) => i.complete && i.naturalWidth > 0)")
    expect(shown, True, "drawings from the cache")
    p.tab(1)
    p.d.find_element(By.ID, "help-button").click()
    wait_help(p, "context-2.html")


def main():
    server = Server(SITE)
    passed = failed = 0
    drivers = []

    only = os.environ.get("WEB_TESTS")  # a word of the names to run, while working on a test

    def run(name, fn, *args):
        nonlocal passed, failed
        if only and only not in name:
            return
        start = time.monotonic()
        try:
            fn(*args)
            passed += 1
            print(f"PASS {name} ({time.monotonic() - start:.1f} s)", flush=True)
        except Exception as e:  # noqa: BLE001 - every failure is reported and counted
            failed += 1
            print(f"FAIL {name}: {e}", flush=True)
            if not isinstance(e, AssertionError):
                traceback.print_exc()

    try:
        main_driver = browser()
        drivers.append(main_driver)
        p = Page(main_driver, server.url)
        for name, fn in list(globals().items()):
            if name.startswith("test_") and fn.__code__.co_argcount == 1 and name not in ("test_russian_comma", "test_english_beside_russian"):
                run(name, fn, p)
        ru_driver = browser("ru")
        drivers.append(ru_driver)
        run("test_russian_comma", test_russian_comma, Page(ru_driver, server.url, lang=None))
        run("test_english_beside_russian", test_english_beside_russian, server)
        # Last: it takes the server away.
        run("test_offline_reload", test_offline_reload, p, server)
    finally:
        for d in drivers:
            d.quit()
        server.stop()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
