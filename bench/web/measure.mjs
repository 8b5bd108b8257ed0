// The page's figures, in one run: its download size, its start-up time to the first drawn frame in
// headless Chromium, and the busiest frame of the main build in the browser beside the native one
// (the same Google Benchmark program built both ways). Run by scripts/web-bench.sh.
import { spawnSync } from "node:child_process";
import { readFileSync, statSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { launchChromium, openGame, serveFolder } from "../../tests/web/Browser.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const pageFolder = join(root, "build", "web", "app", "web");
const benchFolder = join(root, "build", "web", "bench");
const nativeBench = join(root, "build", "release", "bench", "content_bench");
const loads = Number(process.env.DH_WEB_LOADS || 5);
// The busiest frame at the sizes the README lists, without the slowest one.
const filter = process.env.DH_WEB_BENCH_FILTER || "BM_BusiestFrame/in_scene:(500|2000)/hidden:8000/falling%:10(/|$)";

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

function downloadSizes() {
  console.log("| file | bytes | gzip |\n|---|---|---|");
  let total = 0, totalGzip = 0;
  for (const name of ["dollhouse.wasm", "dollhouse.js", "dollhouse.data", "index.html"]) {
    const path = join(pageFolder, name);
    const size = statSync(path).size, gzip = gzipSync(readFileSync(path), { level: 9 }).length;
    total += size;
    totalGzip += gzip;
    console.log(`| ${name} | ${kib(size)} | ${kib(gzip)} |`);
  }
  console.log(`| all | ${kib(total)} | ${kib(totalGzip)} |\n`);
}

async function startUp(browser) {
  const server = await serveFolder(pageFolder);
  const times = [];
  try {
    for (let i = 0; i < loads; ++i) {
      const page = await browser.newPage();
      await page.send("Network.enable");
      await page.send("Network.setCacheDisabled", { cacheDisabled: true });
      times.push(await openGame(page, `${server.origin}/index.html`));
      await page.close();
    }
  } finally {
    server.close();
  }
  console.log(`Start-up to the first drawn frame, ${loads} loads without cache: median ${median(times).toFixed(0)} ms ` +
    `(${times.map((t) => t.toFixed(0)).join(", ")})\n`);
}

// Each benchmark five times, the median kept: a shared machine's noise moves one run, not three.
const benchArgs = [`--benchmark_filter=${filter}`, "--benchmark_format=json", "--benchmark_repetitions=5",
  "--benchmark_report_aggregates_only=true"];

function benchmarkJson(text) {
  const all = JSON.parse(text.slice(text.indexOf("{"), text.lastIndexOf("}") + 1)).benchmarks;
  return all.filter((b) => b.aggregate_name === "median");
}

async function browserBench(browser) {
  const server = await serveFolder(benchFolder);
  try {
    const page = await browser.newPage();
    const lines = [];
    // Its end: the "exit" line, else the page's first exception.
    const done = new Promise((resolve) => {
      page.on("Runtime.consoleAPICalled", (e) => {
        const text = e.args.map((a) => a.value ?? "").join(" ");
        if (/^exit /.test(text)) resolve(text);
        else if (e.type === "log") lines.push(text);
      });
      page.on("Runtime.exceptionThrown", (e) => resolve(`exit exception ${e.exceptionDetails.exception?.description}`));
    });
    await page.send("Runtime.enable");
    const query = new URLSearchParams([["program", "content_bench"], ...benchArgs.map((a) => ["arg", a])]);
    await page.send("Page.navigate", { url: `${server.origin}/bench.html?${query}` });
    const exit = await done;
    if (exit !== "exit 0") throw new Error(`the benchmark in the browser ended with ${exit}\n${lines.join("\n")}`);
    return benchmarkJson(lines.join("\n"));
  } finally {
    server.close();
  }
}

function nativeRun() {
  const r = spawnSync(nativeBench, benchArgs, { encoding: "utf8" });
  if (r.status !== 0) throw new Error(`${nativeBench} failed: ${r.stderr}`);
  const runs = benchmarkJson(r.stdout);
  if (runs.length === 0) throw new Error(`no benchmark matches ${filter}`);
  return runs;
}

downloadSizes();
const native = nativeRun(); // before the browser starts, so that they do not share the machine
const browser = await launchChromium();
try {
  await startUp(browser);
  const web = await browserBench(browser);
  // The settles a frame did, both ways: the same work, or the times compare nothing.
  console.log("| benchmark | native ms | browser ms | browser / native | settles a frame |\n|---|---|---|---|---|");
  for (const n of native) {
    const w = web.find((b) => b.name === n.name);
    if (!w) throw new Error(`${n.name} did not run in the browser`);
    const ms = (b) => (b.time_unit === "ms" ? b.real_time : b.real_time / 1e6);
    const settles = (b) => (b.settles_per_frame ?? NaN).toFixed(2);
    console.log(`| ${n.name.replace(/_median$/, "")} | ${ms(n).toFixed(2)} | ${ms(w).toFixed(2)} | ` +
      `${(ms(w) / ms(n)).toFixed(2)}x | ${settles(n)} / ${settles(w)} |`);
  }
} finally {
  await browser.close();
}
