// How long a chart page takes in headless Chromium from navigation to the first frame that shows
// the chart: the column example and a 200 x 200 surface, each loaded RUNS times with the browser's
// cache off, served by plotvane-cli serve. Prints the median and the range in milliseconds.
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

import { launchChromium, measure, pictureOf } from "../../tests/web/pagetools.mjs";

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
const { context, close } = await launchChromium(chromium);
const analyser = await context.newPage();
try {
    for (const name of ["column", "surface"]) {
        const times = [];
        for (let i = 0; i < runs; ++i) {
            const page = await context.newPage();
            await page.setViewportSize({ width: 1024, height: 768 });
            const cdp = await context.newCDPSession(page);
            await cdp.send("Network.enable");
            await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
            const start = Date.now();
            await page.goto(address + name + "/", { waitUntil: "commit" });
            // Polls the canvas; a reading takes some tens of milliseconds of its own.
            for (;;) {
                if (await page.locator("#chart").count() > 0 &&
                    (await measure(analyser, await pictureOf(page), [])).drawn > 0.02) {
                    break;
                }
                if (Date.now() - start > 60000) {
                    throw new Error(name + ": no chart after 60 s");
                }
                await page.waitForTimeout(25);
            }
            times.push(Date.now() - start);
            await page.close();
        }
        times.sort((a, b) => a - b);
        console.log(`${name}: first frame with chart pixels after ${times[Math.floor(times.length / 2)]} ms ` +
                    `(median of ${runs}; ${times[0]}-${times[times.length - 1]} ms)`);
    }
} finally {
    await close();
    server.kill("SIGINT");
    fs.rmSync(work, { recursive: true, force: true });
}
