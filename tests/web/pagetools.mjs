// What the chart page tests and the page benchmark share: Debian's Chromium started headless,
// a chart page loaded, and its canvas read as pixels.

import fs from "node:fs";
import os from "node:os";
import path from "node:path";

export const chromiumPath = process.env.PLOTVANE_CHROMIUM ?? "/usr/bin/chromium";

// One headless Chromium with a profile of its own, closed and removed by close().
export async function launchChromium(chromium) {
    if (!fs.existsSync(chromiumPath)) {
        throw new Error(`no browser at ${chromiumPath} (scripts/install-deps installs chromium)`);
    }
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "plotvane-chromium-"));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumPath,
        headless: true,
        args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    });
    return {
        context,
        close: async () => {
            await context.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

// Opens a chart page and waits until it has loaded its world (or says why it could not).
export async function loadPage(page, url, timeout = 30000) {
    await page.goto(url);
    await page.waitForSelector("body[data-state]", { timeout });
    const state = await page.getAttribute("body", "data-state");
    if (state !== "ready") {
        throw new Error("the page failed: " + await page.textContent("#message"));
    }
    await waitForChart(page, timeout);
}

// The canvas as a PNG (base64).
export async function pictureOf(page) {
    return (await page.locator("#chart").screenshot()).toString("base64");
}

// Lets the page draw: two animation frames, and `ms` more when given.
export async function settle(page, ms = 0) {
    await page.evaluate(() => new Promise((done) =>
        requestAnimationFrame(() => requestAnimationFrame(done))));
    if (ms > 0) {
        await page.waitForTimeout(ms);
    }
}

// Waits until the canvas shows more than its background.
export async function waitForChart(page, timeout = 30000, analyser = null) {
    const start = Date.now();
    const reader = analyser ?? page;
    for (;;) {
        const { drawn } = await measure(reader, await pictureOf(page), []);
        if (drawn > 0.02) {
            return Date.now() - start;
        }
        if (Date.now() - start > timeout) {
            throw new Error("the chart did not appear within " + timeout + " ms");
        }
        await page.waitForTimeout(50);
    }
}

// Reads a PNG in `analyser` (any page): the share of pixels unlike the most common colour (the
// background), and for each colour ("#rrggbb") the number of pixels of its hue, shaded or not.
export async function measure(analyser, png, colours) {
    return analyser.evaluate(async ({ png, colours }) => {
        const image = new Image();
        image.src = "data:image/png;base64," + png;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, image.width, image.height).data;
        const hueOf = (r, g, b) => {
            const max = Math.max(r, g, b);
            const min = Math.min(r, g, b);
            if (max < 50 || (max - min) / max < 0.5) {
                return null;  // dark or greyish
            }
            const d = max - min;
            const h = max === r ? (g - b) / d : max === g ? 2 + (b - r) / d : 4 + (r - g) / d;
            return (h * 60 + 360) % 360;
        };
        const targets = colours.map((c) => hueOf(...[1, 3, 5].map((i) => parseInt(c.slice(i, i + 2), 16))));
        const hues = targets.map(() => 0);
        const frequency = new Map();
        for (let i = 0; i < pixels.length; i += 4) {
            const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
            frequency.set(key, (frequency.get(key) ?? 0) + 1);
            const hue = hueOf(pixels[i], pixels[i + 1], pixels[i + 2]);
            if (hue === null) {
                continue;
            }
            targets.forEach((target, k) => {
                if (target !== null && Math.min(Math.abs(hue - target), 360 - Math.abs(hue - target)) < 12) {
                    ++hues[k];
                }
            });
        }
        const count = pixels.length / 4;
        const background = Math.max(...frequency.values());
        return { drawn: (count - background) / count, hues };
    }, { png, colours });
}

// The share of pixels that differ between two PNGs of the same size.
export async function difference(analyser, first, second) {
    return analyser.evaluate(async ({ first, second }) => {
        const read = async (png) => {
            const image = new Image();
            image.src = "data:image/png;base64," + png;
            await image.decode();
            const canvas = new OffscreenCanvas(image.width, image.height);
            const context = canvas.getContext("2d");
            context.drawImage(image, 0, 0);
            return context.getImageData(0, 0, image.width, image.height).data;
        };
        const [a, b] = [await read(first), await read(second)];
        let changed = 0;
        for (let i = 0; i < a.length; i += 4) {
            if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 30) {
                ++changed;
            }
        }
        return changed / (a.length / 4);
    }, { first, second });
}
