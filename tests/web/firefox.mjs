// Drives Debian's firefox-esr for test_web.py over WebDriver BiDi (Debian
// packages no geckodriver). One JSON command a line on standard input, one
// JSON answer a line on standard output: {"value": ...} or {"error": "..."}.
//
//     node tests/web/firefox.mjs
import readline from 'node:readline';
import puppeteer from 'puppeteer-core';

const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: '/usr/bin/firefox-esr',
  headless: true,
  extraPrefsFirefox: {
    // The tests read the clipboard after a box's Ctrl+C, with no prompt.
    'dom.events.testing.asyncClipboard': true,
    // The exit test opens the window it closes from a script.
    'dom.disable_open_during_load': false,
  },
});
let page = (await browser.pages())[0] ?? (await browser.newPage());

async function frameOf(selector) {
  if (!selector) return page.mainFrame();
  const handle = await page.waitForSelector(selector);
  return handle.contentFrame();
}

// Key names as KeyboardEvent.key has them, and "Control+c" for a chord.
async function press(name) {
  const keys = name.split('+');
  for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
  await page.keyboard.press(keys.at(-1));
  for (const k of keys.slice(0, -1).reverse()) await page.keyboard.up(k);
}

// A script is a function's body, as Selenium runs it: `arguments` are the
// arguments given, and an asynchronous one gets a callback as its last.
const ops = {
  get: ({ url }) => page.goto(url).then(() => null),
  refresh: () => page.reload().then(() => null),
  js: ({ script, args }) => page.evaluate((s, a) => new Function(s).apply(null, a), script, args),
  jsAsync: ({ script, args }) => page.evaluate(
    (s, a) => new Promise((resolve) => new Function(s).apply(null, [...a, resolve])), script, args),
  click: async ({ selector, frame }) => {
    await (await frameOf(frame)).click(selector);
    return null;
  },
  type: async ({ selector, text }) => {
    await page.type(selector, text);
    return null;
  },
  keys: async ({ keys }) => {
    for (const k of keys) await press(k);
    return null;
  },
  viewport: ({ width, height }) => page.setViewport({ width, height }).then(() => null),
  screenshot: ({ path }) => page.screenshot({ path }).then(() => null),
  windows: async () => (await browser.pages()).length,
  switchTo: async ({ index }) => {
    page = (await browser.pages())[index];
    await page.bringToFront();
    return null;
  },
};

const answer = (reply) => process.stdout.write(`${JSON.stringify(reply)}\n`);
for await (const line of readline.createInterface({ input: process.stdin })) {
  const command = JSON.parse(line);
  try {
    const value = await ops[command.op](command);
    answer({ value: value ?? null });
  } catch (e) {
    answer({ error: String(e?.stack ?? e) });
  }
}
await browser.close();
