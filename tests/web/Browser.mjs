// Headless Chromium driven over its DevTools protocol, and the page served by a plain static file
// server, for the page's tests and measurements. No package beyond node itself: node's WebSocket
// (node --experimental-websocket) speaks the protocol.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

// The browser on PATH (or CHROMIUM), as users' browsers need not live where Debian puts them.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      if (dir && existsSync(join(dir, name))) return join(dir, name);
    }
  }
  throw new Error("no chromium on PATH (scripts/setup.sh --web installs it; CHROMIUM names another)");
}

async function waitFor(what, check, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(20);
  }
}

// A child process that is ended with the test, however the test ends.
function startProcess(command, args, options) {
  const child = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"], ...options });
  let output = "";
  child.stdout.on("data", (d) => (output += d));
  child.stderr.on("data", (d) => (output += d));
  child.output = () => output;
  return child;
}

/// `python3 -m http.server` on a free loopback port, serving `folder`.
export async function serveFolder(folder) {
  const server = startProcess("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1"], { cwd: folder });
  const port = await waitFor(
    "the static server",
    () => /port (\d+)/.exec(server.output())?.[1],
    10000,
  );
  return { origin: `http://127.0.0.1:${port}`, close: () => server.kill() };
}

class Session {
  constructor(connection, sessionId) {
    this.connection = connection;
    this.sessionId = sessionId;
  }
  send(method, params = {}) {
    return this.connection.send(method, params, this.sessionId);
  }
  on(method, handler) {
    this.connection.listeners.push({ method, sessionId: this.sessionId, handler });
  }
  /// The value of a page expression (awaited when it is a promise); page exceptions throw here.
  async evaluate(expression) {
    const r = await this.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description}`);
    return r.result.value;
  }
  /// Waits for the page's next animation frame, so that the game has run a frame since.
  nextFrame() {
    return this.evaluate("new Promise((r) => requestAnimationFrame(() => r(true)))");
  }
}

class Connection {
  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    socket.addEventListener("message", (event) => {
      const message = JSON.parse(event.data);
      if (message.id && this.pending.has(message.id)) {
        const { resolve, reject } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error) reject(new Error(`${message.error.message} (${message.error.code})`));
        else resolve(message.result);
        return;
      }
      for (const l of this.listeners)
        if (l.method === message.method && l.sessionId === message.sessionId) l.handler(message.params);
    });
  }
  send(method, params, sessionId) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }
}

/// Headless Chromium with a fresh profile; `newPage` opens a tab and attaches to it.
export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), "dh-chromium-"));
  const args = [
    "--headless",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--disable-default-apps",
    "--mute-audio",
    // WebGL in software, so that the page draws as on a tablet, through its GL renderer.
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--remote-debugging-port=0",
    `--user-data-dir=${profile}`,
    "about:blank",
  ];
  if (process.getuid?.() === 0) args.unshift("--no-sandbox"); // Chromium refuses to start as root otherwise
  const browser = startProcess(findChromium(), args, {});
  const portFile = join(profile, "DevToolsActivePort");
  const [port, path] = await waitFor(
    "Chromium's debugging port",
    () => existsSync(portFile) && readFileSync(portFile, "utf8").trim().split("\n").length === 2 &&
      readFileSync(portFile, "utf8").trim().split("\n"),
    20000,
  ).catch((e) => {
    throw new Error(`${e.message}\n${browser.output()}`);
  });
  const socket = new WebSocket(`ws://127.0.0.1:${port}${path}`);
  await new Promise((resolve, reject) => {
    socket.addEventListener("open", resolve);
    socket.addEventListener("error", reject);
  });
  const connection = new Connection(socket);
  return {
    async newPage() {
      const { targetId } = await connection.send("Target.createTarget", { url: "about:blank" });
      const { sessionId } = await connection.send("Target.attachToTarget", { targetId, flatten: true });
      const session = new Session(connection, sessionId);
      session.close = () => connection.send("Target.closeTarget", { targetId });
      return session;
    },
    async close() {
      socket.close();
      const exited = new Promise((resolve) => browser.once("exit", resolve));
      browser.kill();
      await exited;
      // Its helper processes may still write there after it exits; a profile left in the temporary
      // folder is harmless, so a failed clean-up is said but does not fail the tests.
      try {
        rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
      } catch (error) {
        console.warn(`could not remove the browser's profile ${profile}: ${error.message}`);
      }
    },
  };
}

/// Opens `url` in `page` sized as a tablet held sideways (ten-finger touch, pixel ratio 2) and
/// waits for the game's first drawn frame; the milliseconds from the navigation to that frame.
/// `failed` is called while waiting and ends the wait with its error when it returns one.
export async function openGame(page, url, { width = 1280, height = 800, pixelRatio = 2, failed = () => null } = {}) {
  await page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: pixelRatio, mobile: true });
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 10 });
  await page.send("Page.enable");
  await page.send("Page.navigate", { url });
  return waitFor(
    "the first drawn frame",
    async () => {
      const error = failed();
      if (error) throw new Error(`the page failed before its first frame: ${error}`);
      return page.evaluate("window.dollhouse && dollhouse.framesDrawn() > 0 ? performance.now() : 0").catch(() => 0);
    },
    60000,
  );
}
