// What the chart page tests and the page benchmark share: Debian's Chromium started headless,
// a chart page loaded, and its canvas read as pixels.

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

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

// Opens a chart page and waits until it shows its chart (or says why it could not). Returns the
// picture of the canvas.
export async function loadPage(page, url, timeout = 30000) {
    await page.goto(url);
    await page.waitForSelector("body[data-state]", { timeout });
    const state = await page.getAttribute("body", "data-state");
    if (state !== "ready") {
        throw new Error("the page failed: " + await page.textContent("#message"));
    }
    return waitForChart(page, timeout);
}

// The canvas as a picture: { width, height, pixels } with 4 bytes a pixel (RGBA). A clip of the
// page's picture costs half as much as a picture of the element.
export async function pictureOf(page) {
    const clip = await page.locator("#chart").boundingBox();
    return decodePng(await page.screenshot({ clip }));
}

// Lets the page draw: two animation frames.
export async function settle(page) {
    await page.evaluate(() => new Promise((done) =>
        requestAnimationFrame(() => requestAnimationFrame(done))));
}

// Waits until the canvas shows more than its background, and returns that picture.
export async function waitForChart(page, timeout = 30000) {
    const start = Date.now();
    for (;;) {
        const picture = await pictureOf(page);
        if (measure(picture, []).drawn > 0.02) {
            return picture;
        }
        if (Date.now() - start > timeout) {
            throw new Error("the chart did not appear within " + timeout + " ms");
        }
        await settle(page);
    }
}

// The pixels of a PNG as the browser writes screenshots: 8 bits a sample, RGB or RGBA, not
// interlaced.
export function decodePng(png) {
    if (png.readUInt32BE(0) !== 0x89504e47) {
        throw new Error("not a PNG");
    }
    let width = 0, height = 0, channels = 0;
    const data = [];
    for (let at = 8; at < png.length;) {
        const length = png.readUInt32BE(at);
        const type = png.toString("latin1", at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            channels = { 2: 3, 6: 4 }[body[9]];
            if (body[8] !== 8 || !channels || body[12] !== 0) {
                throw new Error(`PNG of a kind not read here (depth ${body[8]}, colour type ${body[9]})`);
            }
        } else if (type === "IDAT") {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const out = rows.subarray(y * stride, (y + 1) * stride);
        const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
        for (let x = 0; x < stride; ++x) {
            const a = x >= channels ? out[x - channels] : 0;
            const b = up[x];
            const c = x >= channels ? up[x - channels] : 0;
            let predicted = 0;
            switch (filter) {
                case 0: predicted = 0; break;
                case 1: predicted = a; break;
                case 2: predicted = b; break;
                case 3: predicted = (a + b) >> 1; break;
                case 4: {
                    const p = a + b - c;
                    const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
                    predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                    break;
                }
                default: throw new Error("PNG row filter " + filter);
            }
            out[x] = (line[x] + predicted) & 255;
        }
    }
    const pixels = Buffer.alloc(width * height * 4, 255);
    for (let i = 0, o = 0; i < rows.length; i += channels, o += 4) {
        rows.copy(pixels, o, i, i + 3);
        if (channels === 4) {
            pixels[o + 3] = rows[i + 3];
        }
    }
    return { width, height, pixels };
}

// The share of pixels unlike the most common colour (the background), and for each colour
// ("#rrggbb") the number of pixels of its hue, shaded or not.
export function measure(picture, colours) {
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
    const { pixels } = picture;
    for (let i = 0; i < pixels.length; i += 4) {
        const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
        frequency.set(key, (frequency.get(key) ?? 0) + 1);
        if (targets.length === 0) {
            continue;
        }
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
}

// The share of pixels that differ between two pictures of the same size.
export function difference(first, second) {
    const [a, b] = [first.pixels, second.pixels];
    if (a.length !== b.length) {
        throw new Error("pictures of different sizes");
    }
    let changed = 0;
    for (let i = 0; i < a.length; i += 4) {
        if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 30) {
            ++changed;
        }
    }
    return changed / (a.length / 4);
}
