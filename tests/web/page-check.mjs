// Chart pages in headless Chromium: for every example chart, and for a world whose series name is
// markup, `plotvane-cli web` writes a page, `plotvane-cli serve` serves them all, and one browser
// checks what a person would see: chart pixels, a series picked alone and "(all)" again, a view
// button, the legend, and names shown as text.
//
//   node page-check.mjs --cli build/cli/plotvane-cli --modules build/web/npm/node_modules
//                       --examples examples [--only column,pie] [--keep DIR]

import { spawn, execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import readline from "node:readline";

import { loadPage, pictureOf, measure, difference, launchChromium, settle } from "./pagetools.mjs";

function option(name, fallback) {
    const at = process.argv.indexOf("--" + name);
    return at > 0 ? process.argv[at + 1] : fallback;
}

const cli = path.resolve(option("cli"));
const modules = path.resolve(option("modules"));
const examples = path.resolve(option("examples"));
const only = option("only", "").split(",").filter(Boolean);
const work = option("keep") ?? fs.mkdtempSync(path.join(os.tmpdir(), "plotvane-pages-"));
const hostileName = "<img src=x onerror=alert(1)>";
const switchesTanks = new Set(["tankfarm"]);

// ---- the pages

// Each example definition rendered to a world, as `make demo` does, and made into a page.
function makePages() {
    const worlds = path.join(work, "worlds");
    const site = path.join(work, "site");
    fs.mkdirSync(worlds, { recursive: true });
    const env = { ...process.env, SOURCE_DATE_EPOCH: "1700000000", HOME: path.join(work, "home"),
                  XDG_CONFIG_HOME: path.join(work, "home", ".config") };
    const names = fs.readdirSync(examples).filter((f) => f.endsWith(".vrd"))
        .map((f) => f.slice(0, -4)).filter((n) => only.length === 0 || only.includes(n));
    const pages = [];
    for (const name of names) {
        const world = path.join(worlds, name + ".wrl");
        execFileSync(cli, ["render", path.join(examples, name + ".vrd"), "-o", world],
                     { cwd: path.dirname(examples), env, stdio: ["ignore", "ignore", "inherit"] });
        pages.push({ name, world });
    }
    // The column chart again, with markup for the name of its first series.
    const column = pages.find((p) => p.name === "column");
    if (column) {
        const world = path.join(worlds, "hostile.wrl");
        fs.writeFileSync(world, fs.readFileSync(column.world, "latin1")
            .replace("#North\r\n", "#" + hostileName + "\r\n"), "latin1");
        pages.push({ name: "hostile", world });
    }
    for (const page of pages) {
        execFileSync(cli, ["web", page.world, "-o", path.join(site, page.name)],
                     { env, stdio: ["ignore", "ignore", "inherit"] });
        page.header = worldHeader(page.world);
    }
    return { site, pages };
}

// The series and colours of a world's header block, read here on their own as the test's oracle.
function worldHeader(world) {
    const lines = fs.readFileSync(world, "utf8").split("\r\n");
    const series = lines.slice(lines.indexOf("#BEGINSERIES") + 1, lines.indexOf("#ENDSERIES"))
        .map((l) => l.slice(1));
    const colours = lines.slice(lines.indexOf("#BEGINCOLORS") + 1, lines.indexOf("#ENDCOLORS"))
        .map((l) => {
            const v = Number(l.slice(1));
            return "#" + [v & 255, (v >> 8) & 255, (v >> 16) & 255]
                .map((c) => c.toString(16).padStart(2, "0")).join("");
        });
    return { series, colours };
}

// ---- the server

function startServer(site) {
    const server = spawn(cli, ["serve", site, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
    return new Promise((resolve, reject) => {
        const lines = readline.createInterface({ input: server.stdout });
        lines.once("line", (line) => {
            const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(line);
            address ? resolve({ server, address: address[0] }) : reject(new Error(line));
        });
        server.once("exit", (code) => reject(new Error("serve ended with " + code)));
    });
}

// ---- the checks

const results = [];
// Runs one check and says how long it took (from `started` when given: the page load for the
// first check of a page).
async function check(name, body, started = Date.now()) {
    try {
        await body();
        results.push({ name, ok: true });
        console.log(`ok   ${name} (${Date.now() - started} ms)`);
    } catch (error) {
        results.push({ name, ok: false });
        console.log(`FAIL ${name}: ${error.message}`);
    }
}

function expect(condition, message) {
    if (!condition) {
        throw new Error(message);
    }
}

// Colours that a picture can tell apart by hue: saturated, and not of the same hue as another.
function chromatic(colours) {
    return colours.map((c, i) => ({ colour: c, series: i + 1 })).filter(({ colour }) => {
        const [r, g, b] = [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16));
        return Math.max(r, g, b) - Math.min(r, g, b) > 128;
    }).filter((c, _, all) => all.filter((o) => o.colour === c.colour).length === 1);
}

async function checkPage(page, address, entry) {
    const url = address + encodeURIComponent(entry.name) + "/";
    const dialogs = [];
    page.removeAllListeners("dialog");
    page.on("dialog", (dialog) => { dialogs.push(dialog.message()); dialog.dismiss(); });
    const loading = Date.now();
    const firstPicture = await loadPage(page, url);
    const first = measure(firstPicture, entry.header.colours);

    await check(`${entry.name}: the chart shows chart pixels`, async () => {
        expect(first.drawn > 0.02, `only ${(first.drawn * 100).toFixed(2)} % of the canvas drawn`);
    }, loading);

    await check(`${entry.name}: the legend lists the series with their colours`, async () => {
        const legend = await page.$$eval("#lstSeries li", (items) => items.map((li) => ({
            name: li.querySelector(".name").textContent,
            colour: getComputedStyle(li.querySelector(".swatch")).backgroundColor,
        })));
        const expected = entry.header.series.map((name, i) => ({
            name, colour: "rgb(" + [1, 3, 5].map((k) => parseInt(entry.header.colours[i].slice(k, k + 2), 16)).join(", ") + ")",
        })).reverse();
        expect(JSON.stringify(legend) === JSON.stringify(expected),
               `legend ${JSON.stringify(legend)}, expected ${JSON.stringify(expected)}`);
        const options = await page.$$eval("#comboSeries option", (o) => o.map((x) => x.textContent));
        expect(JSON.stringify(options) === JSON.stringify(["(all)", ...entry.header.series]),
               `selector ${JSON.stringify(options)}`);
    });

    const tellable = chromatic(entry.header.colours);
    if (entry.header.series.length > 1) {
        await check(`${entry.name}: one series picked alone, then "(all)"`, async () => {
            // The tank farm's switches hold its tanks, each of which shows every series colour;
            // elsewhere switch i holds series i, so picking it takes the others' colours away.
            const byColour = !switchesTanks.has(entry.name) && tellable.length > 1;
            const counts = (m) => tellable.map((t) => m.hues[entry.header.colours.indexOf(t.colour)]);
            const shown = byColour ? tellable[0].series : 1;
            const before = await pictureOf(page);
            await page.selectOption("#comboSeries", { index: shown });
            await settle(page);
            const alonePicture = await pictureOf(page);
            await page.selectOption("#comboSeries", { index: 0 });
            await settle(page);
            const againPicture = await pictureOf(page);
            const changed = difference(before, alonePicture);
            const restored = difference(before, againPicture);
            expect(changed > 0.002, `picking a series changed ${(changed * 100).toFixed(2)} % of the pixels`);
            expect(restored < 0.001, `"(all)" left ${(restored * 100).toFixed(2)} % of the pixels changed`);
            if (byColour) {
                const all = counts(first);
                const alone = counts(measure(alonePicture, entry.header.colours));
                const said = `series colours before ${all}, with series ${shown} alone ${alone}`;
                expect(all.every((n) => n > 50), "a series colour hardly shows: " + said);
                expect(alone[0] >= 0.8 * all[0], "the series picked lost its colour: " + said);
                // What stays of the others is the world's own legend and lines of the same hue.
                expect(alone.slice(1).every((n, i) => n < 0.7 * all[i + 1]),
                       "another series' colour stayed: " + said);
            }
        });
    }

    await check(`${entry.name}: a view button jumps to its view`, async () => {
        const before = await pictureOf(page);
        await page.click("#VIEW12");  // "Top view"
        await settle(page);
        const after = await pictureOf(page);
        const changed = difference(before, after);
        expect(changed > 0.05, `only ${(changed * 100).toFixed(2)} % of the pixels changed`);
        // Like the chart window, the camera is there at once rather than on its way.
        await settle(page);
        const later = difference(after, await pictureOf(page));
        expect(later < 0.001, `the view went on changing ${(later * 100).toFixed(2)} % of the pixels`);
    });

    if (entry.name === "hostile") {
        await check("hostile: a series named with markup shows as text", async () => {
            const shown = await page.evaluate(() => ({
                option: document.querySelector("#comboSeries option:nth-child(2)").textContent,
                legend: [...document.querySelectorAll("#lstSeries .name")].map((n) => n.textContent),
                images: document.querySelectorAll("#lstSeries img, #comboSeries img").length,
            }));
            expect(shown.option === hostileName, `selector shows ${JSON.stringify(shown.option)}`);
            expect(shown.legend.includes(hostileName), `legend shows ${JSON.stringify(shown.legend)}`);
            expect(shown.images === 0 && dialogs.length === 0, "the name was taken as markup");
        });
    }
}

// ---- run

const { site, pages } = makePages();
const { server, address } = await startServer(site);
const { chromium } = createRequire(path.join(modules, "x"))("playwright-core");
const { context, close } = await launchChromium(chromium);
try {
    const page = await context.newPage();
    await page.setViewportSize({ width: 720, height: 480 });
    for (const entry of pages) {
        await checkPage(page, address, entry).catch((error) => {
            results.push({ name: entry.name, ok: false });
            console.log(`FAIL ${entry.name}: ${error.message}`);
        });
    }
} finally {
    await close();
    server.kill("SIGINT");
    if (!option("keep")) {
        fs.rmSync(work, { recursive: true, force: true });
    }
}
const failed = results.filter((r) => !r.ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 && results.length > 0 ? 0 : 1);
