// How long a chart page takes in headless Chromium from navigation to the first frame that shows
// the chart: the column example and a 200 x 200 surface, each loaded RUNS times with the browser's
// cache off, served by plotvane-cli serve. Prints the median and the range in milliseconds, and
// the load average of the machine before and after (the browser draws in software: other work
// on the machine shows in the figures).
//
//   node bench/web/page-speed.mjs --cli build/cli/plotvane-cli
//        --modules build/web/npm/node_modules [--runs 5]

import { spawn, execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import readline from "node:readline";
import { fileURLToPath } from "node:url";

import { decodePng, launchChromium, measure } from "../../tests/web/pagetools.mjs";

function option(name, fallback) {
    const at = process.argv.indexOf("--" + name);
    return at > 0 ? process.argv[at + 1] : fallback;
}

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const cli = path.resolve(option("cli", "build/cli/plotvane-cli"));
const modules = path.resolve(option("modules", "build/web/npm/node_modules"));
const runs = Number(option("runs", "5"));
const work = fs.mkdtempSync(path.join(os.tmpdir(), "plotvane-page-speed-"));
const env = { ...process.env, SOURCE_DATE_EPOCH: "1700000000", HOME: work,
              XDG_CONFIG_HOME: path.join(work, ".config") };
const run = (args, cwd = work) => execFileSync(cli, args, { cwd, env, stdio: ["ignore", "ignore", "inherit"] });

// The two charts, as pages under site/.
run(["render", path.join(source, "examples/column.vrd"), "-o", path.join(work, "column.wrl")], source);
const rows = [Array.from({ length: 200 }, (_, c) => "c" + (c + 1)).join(",")];
for (let r = 0; r < 200; ++r) {
    rows.push(Array.from({ length: 200 }, (_, c) =>
        (50 + 20 * Math.sin(r / 17) * Math.cos(c / 23)).toFixed(3)).join(","));
}
fs.writeFileSync(path.join(work, "grid.csv"), rows.join("\n") + "\n");
run(["create", "grid.csv", "--type", "surface", "--heading-rows", "1-1", "--start-row", "2",
     "--title", "200 x 200 surface", "-o", path.join(work, "surface.wrl")]);
for (const name of ["column", "surface"]) {
    run(["web", path.join(work, name + ".wrl"), "-o", path.join(work, "site", name)]);
}

const server = spawn(cli, ["serve", path.join(work, "site")], { stdio: ["ignore", "pipe", "inherit"] });
const address = await new Promise((resolve, reject) => {
    readline.createInterface({ input: server.stdout }).once("line", (line) => {
        const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(line);
        found ? resolve(found[0]) : reject(new Error(line));
    });
});

const { chromium } = createRequire(path.join(modules, "x"))("playwright-core");
// The part of a picture inside `box` (CSS pixels of a page drawn at `scale`).
function crop(picture, box, scale) {
    const [x0, y0] = [Math.round(box.x * scale), Math.round(box.y * scale)];
    const width = Math.min(Math.round(box.width * scale), picture.width - x0);
    const height = Math.min(Math.round(box.height * scale), picture.height - y0);
    const pixels = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y) {
        const from = ((y0 + y) * picture.width + x0) * 4;
        picture.pixels.copy(pixels, y * width * 4, from, from + width * 4);
    }
    return { width, height, pixels };
}

// One load of a page: the browser hands over every frame it shows, with the time it showed it,
// and the first whose canvas shows the chart ends the wait. Milliseconds from navigation.
async function firstChartFrame(context, url) {
    const viewport = { width: 1024, height: 768 };
    const page = await context.newPage();
    await page.setViewportSize(viewport);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
    const frames = [];
    cdp.on("Page.screencastFrame", (frame) => {
        cdp.send("Page.screencastFrameAck", { sessionId: frame.sessionId }).catch(() => {});
        frames.push(frame);
    });
    // Half size: cheaper for the browser to hand over, and as good for telling chart from background.
    const scale = 0.5;
    await cdp.send("Page.startScreencast", { format: "png", maxWidth: viewport.width * scale,
                                              maxHeight: viewport.height * scale });
    const start = Date.now();
    try {
        await page.goto(url, { waitUntil: "commit" });
        const committed = Date.now();  // frames before are the blank page's
        await page.waitForSelector("body[data-state]", { timeout: 60000 });
        const box = await page.locator("#chart").boundingBox();
        for (let seen = 0; ; await page.waitForTimeout(50)) {
            for (; seen < frames.length; ++seen) {
                const shown = frames[seen].metadata.timestamp * 1000;
                if (shown < committed) {
                    continue;
                }
                const picture = decodePng(Buffer.from(frames[seen].data, "base64"));
                if (picture.width === viewport.width * scale &&
                    measure(crop(picture, box, scale), []).drawn > 0.02) {
                    return shown - start;
                }
            }
            if (Date.now() - start > 60000) {
                throw new Error(url + ": no chart after 60 s");
            }
        }
    } finally {
        await cdp.send("Page.stopScreencast").catch(() => {});
        await page.close();
    }
}

const { context, close } = await launchChromium(chromium);
try {
    console.log(`load average ${os.loadavg().map((l) => l.toFixed(2)).join(" ")} (1, 5, 15 minutes)`);
    for (const name of ["column", "surface"]) {
        const times = [];
        for (let i = 0; i < runs; ++i) {
            times.push(Math.round(await firstChartFrame(context, address + name + "/")));
        }
        times.sort((a, b) => a - b);
        console.log(`${name}: first frame with chart pixels after ${times[Math.floor(times.length / 2)]} ms ` +
                    `(median of ${runs}; ${times[0]}-${times[times.length - 1]} ms)`);
    }
    console.log(`load average ${os.loadavg().map((l) => l.toFixed(2)).join(" ")} (1, 5, 15 minutes)`);
} finally {
    await close();
    server.kill("SIGINT");
    fs.rmSync(work, { recursive: true, force: true });
}
