// The page in a real browser: served by a plain static server, played with two fingers through
// the browser's own touch events, checked through the page's world queries. Run by
//   node --experimental-websocket --test tests/web/
// after scripts/web.sh; DH_WEB_PAGE names another folder with the built page.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { launchChromium, openGame, serveFolder } from "./Browser.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const pageFolder = process.env.DH_WEB_PAGE || join(root, "build", "web", "app", "web");

let server, browser, page, origin;
const consoleErrors = [];
const foreignRequests = [];

before(async () => {
  server = await serveFolder(pageFolder);
  origin = server.origin;
  browser = await launchChromium();
  page = await browser.newPage();
  page.on("Runtime.consoleAPICalled", (e) => {
    if (e.type === "error") consoleErrors.push(e.args.map((a) => a.value ?? a.description).join(" "));
  });
  page.on("Runtime.exceptionThrown", (e) => consoleErrors.push(e.exceptionDetails.exception?.description));
  page.on("Log.entryAdded", (e) => {
    if (e.entry.level === "error") consoleErrors.push(`${e.entry.text} ${e.entry.url ?? ""}`);
  });
  page.on("Network.requestWillBeSent", (e) => {
    const url = e.request.url;
    if (!url.startsWith(origin + "/") && !/^(data|blob):/.test(url)) foreignRequests.push(url);
  });
  await Promise.all(["Runtime.enable", "Log.enable", "Network.enable"].map((m) => page.send(m)));
});

after(async () => {
  await browser?.close();
  server?.close();
});

const object = (idPath) => page.evaluate(`dollhouse.object(${JSON.stringify(idPath)})`);
const worldPoint = ([x, y]) => page.evaluate(`dollhouse.worldPoint(${x}, ${y})`).then((r) => r.page);
// The page's sound: "none" before it is opened, else its audio context's state.
const audioState = () => page.evaluate("Module.SDL2?.audioContext?.state ?? 'none'");
const touchPoints = (points) => points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 }));

// Fingers down at `from`, moved together in a straight line to `to` over `frames` frames, lifted.
async function drag(from, to, frames) {
  await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: touchPoints(from) });
  await page.nextFrame();
  for (let f = 1; f <= frames; ++f) {
    const at = from.map(([x, y], i) => [x + ((to[i][0] - x) * f) / frames, y + ((to[i][1] - y) * f) / frames]);
    await page.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: touchPoints(at) });
    await page.nextFrame();
  }
  await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.nextFrame();
}

async function waitGameSeconds(seconds) {
  await page.evaluate(`new Promise((r) => setTimeout(r, ${seconds * 1000}))`);
  await page.nextFrame();
}

test("the page starts offline and draws its first frame", async () => {
  // As a shared link arrives: the game's option and a tag of the app it was shared through.
  const ms = await openGame(page, `${origin}/index.html?scene=1&utm_source=chat`, { failed: () => consoleErrors[0] });
  console.log(`first drawn frame ${ms.toFixed(0)} ms after the navigation`);
  const canvas = await page.evaluate(
    "({w: canvas.width, h: canvas.height, cssW: canvas.clientWidth, ratio: devicePixelRatio})",
  );
  assert.equal(canvas.cssW, 1280);
  assert.equal(canvas.w, 1280 * canvas.ratio, "the canvas has the device's pixels");
  assert.equal(await audioState(), "none", "no sound before the first touch, as browsers ask");
});

test("two fingers carry a doll onto the front floor and a bag into the open bin", async () => {
  const doll = await object("Dolls/T1S1");
  const bag = await object("Props/GroundFloor/ShoppingBag1");
  assert.ok(doll.found && bag.found, "the mall's ground floor has its doll and bag");
  assert.equal(doll.sortingLayer, "Floor01");
  assert.equal(bag.active, true);
  // The bag is taken by its handles (a finger on its body taps it open), and a carried prop hangs
  // one unit above its finger, so the bag ends over the bin.
  const handles = await worldPoint([-1.8, -2.18]);
  const targets = [await worldPoint([-5.5, -2.6]), await worldPoint([-0.2, -3.1])];
  await drag([doll.page, handles], targets, 20);
  await waitGameSeconds(1.5);

  const dropped = await object("T1S1");
  assert.equal(dropped.sortingLayer, "Floor03", "the doll stands on the front floor");
  assert.ok(Math.abs(dropped.position[0] + 5.5) < 0.1 && Math.abs(dropped.position[1] + 3.2) < 0.1,
    `the doll stands where it was let go, 0.9 above the floor's line: ${dropped.position}`);
  const binned = await object("Props/ShoppingBag1");
  assert.ok(binned.found, "a binned prop stays in the prop list");
  assert.equal(binned.active, false, "the bag vanished into the bin");

  assert.equal(await audioState(), "running", "the first touch started the sound");

  const shot = await page.send("Page.captureScreenshot", { format: "png" });
  writeFileSync(join(pageFolder, "..", "..", "page-test.png"), Buffer.from(shot.data, "base64"));
});

test("the game follows the tablet turned upright", async () => {
  await page.send("Emulation.setDeviceMetricsOverride", { width: 800, height: 1280, deviceScaleFactor: 2, mobile: true });
  await page.nextFrame();
  await page.nextFrame();
  const canvas = await page.evaluate("({w: canvas.width, h: canvas.height})");
  assert.deepEqual(canvas, { w: 1600, h: 2560 }, "the canvas has the turned screen's pixels");
  // The camera shows five units above and below its middle: the page's top and bottom edges now.
  const [x, y] = (await object("Camera")).position;
  const near = (a, b) => Math.abs(a[0] - b[0]) < 1 && Math.abs(a[1] - b[1]) < 1;
  const top = await worldPoint([x, y + 5]), bottom = await worldPoint([x, y - 5]);
  assert.ok(near(top, [400, 0]) && near(bottom, [400, 1280]), `the view's edges at ${top} and ${bottom}`);
});

test("nothing went wrong on the way, and nothing came from elsewhere", async () => {
  assert.deepEqual(consoleErrors, []);
  assert.deepEqual(foreignRequests, []);
});
