// A chart page: the world in X_ITE, with the view buttons, the series selector and the legend
// panel of the chart window. What they show comes from chart.json, which plotvane writes with
// the page; text from it only ever goes into the page as text.
"use strict";

(() => {
    const byId = (id) => document.getElementById(id);

    function showMessage(text) {
        const box = byId("message");
        box.textContent = text;
        box.hidden = false;
    }

    // The folder of this page, as a person would type it.
    function pageFolder() {
        const path = decodeURIComponent(location.pathname);
        return path.slice(0, path.lastIndexOf("/") + 1) || path;
    }

    async function loadChartData() {
        let response;
        try {
            response = await fetch("chart.json", { cache: "no-cache" });
        } catch (error) {
            if (location.protocol === "file:") {
                throw new Error(
                    "This browser does not let a page opened as a file load the chart's files.\n" +
                    "Open the page through a web server, for example:\n\n" +
                    "    plotvane-cli serve \"" + pageFolder() + "\"\n\n" +
                    "or put the folder on any web server.");
            }
            throw error;
        }
        if (!response.ok) {
            throw new Error("chart.json: " + response.status + " " + response.statusText);
        }
        return response.json();
    }

    // ---- the chart's nodes

    // Every Viewpoint of the scene by its description (the first one of each description).
    function viewpointsOf(scene) {
        const found = new Map();
        const seen = new Set();
        const visit = (nodes) => {
            for (const node of nodes) {
                if (!node || seen.has(node)) {
                    continue;
                }
                seen.add(node);
                if (node.getNodeTypeName() === "Viewpoint") {
                    if (!found.has(node.description)) {
                        found.set(node.description, node);
                    }
                    continue;
                }
                for (const field of ["children", "choice"]) {
                    try {
                        visit(node[field] ?? []);
                    } catch {
                        // a node without this field
                    }
                }
            }
        };
        visit(scene.rootNodes);
        return found;
    }

    // Shows series `position` (from 1) alone, or every series for 0, through the switch of each
    // series: choice 1 shows it, 0 hides it. A world without a switch for a series skips it.
    function showSeries(scene, count, position) {
        for (let series = 1; series <= count; ++series) {
            try {
                const node = scene.getNamedNode("ShapeSwitch" + series);
                node.whichChoice = position === 0 || position === series ? 1 : 0;
            } catch {
                // no such node
            }
        }
    }

    // ---- the tool bar and the legend panel

    function fillViews(views) {
        const box = byId("views");
        for (const view of views) {
            const button = document.createElement("button");
            button.type = "button";
            button.id = view.key;
            button.title = view.toolTip;
            button.setAttribute("aria-label", view.description);
            button.disabled = true;  // until the world shows it has the viewpoint
            const icon = document.createElement("img");
            icon.src = view.icon;
            icon.alt = "";
            button.append(icon);
            box.append(button);
        }
    }

    function fillSeries(series) {
        const list = byId("comboSeries");
        for (const name of series) {
            const option = document.createElement("option");
            option.textContent = name;
            list.append(option);
        }
        list.disabled = series.length === 0;
        list.selectedIndex = 0;
    }

    const colourPattern = /^#[0-9a-f]{6}$/;

    function fillLegend(legend) {
        if (!legend.shown) {
            document.body.classList.add("noLegend");
            return;
        }
        const labels = [
            ["lblTitle", legend.title], ["lblXHeader", legend.xHeader],
            ["lblYHeader", legend.yHeader], ["lblZHeader", legend.zHeader],
        ];
        for (const [id, text] of labels) {
            byId(id).textContent = text ?? "";
        }
        // Like the chart window's legend: each series goes on top, so the last one leads.
        const list = byId("lstSeries");
        for (const entry of legend.entries) {
            const item = document.createElement("li");
            const swatch = document.createElement("span");
            swatch.className = "swatch";
            if (colourPattern.test(entry.colour)) {
                swatch.style.backgroundColor = entry.colour;
            }
            const name = document.createElement("span");
            name.className = "name";
            name.textContent = entry.name;
            item.append(swatch, name);
            list.prepend(item);
        }
    }

    // The legend panel slides between a strip, its first width and a wide panel.
    const panelWidths = ["strip", "normal", "wide"];
    function slideLegend(step) {
        const panel = byId("legendPanel");
        const now = panelWidths.findIndex((name) => panel.classList.contains(name));
        const next = Math.min(panelWidths.length - 1, Math.max(0, now + step));
        panel.classList.remove(...panelWidths);
        panel.classList.add(panelWidths[next]);
    }

    // ---- start

    async function start() {
        const data = await loadChartData();
        // The world first: the 3D browser fetches and builds it while the page fills in around it.
        const browser = X3D.getBrowser(byId("chart"));
        const loading = browser.loadURL(new X3D.MFString(encodeURIComponent(data.world)));
        fillViews(data.views);
        fillSeries(data.series);
        fillLegend(data.legend);
        byId("cmdSlideLeft").addEventListener("click", () => slideLegend(+1));
        byId("cmdSlideRight").addEventListener("click", () => slideLegend(-1));
        await loading;
        const scene = browser.currentScene;

        // A viewpoint bound through set_bind is jumped to, as in the chart window (the browser's
        // own viewpoint calls would glide there).
        const viewpoints = viewpointsOf(scene);
        for (const view of data.views) {
            const button = byId(view.key);
            const viewpoint = viewpoints.get(view.description);
            button.disabled = !viewpoint;
            button.onclick = viewpoint ? () => { viewpoint.set_bind = true; } : null;
        }
        byId("comboSeries").addEventListener("change", (event) => {
            showSeries(scene, data.series.length, event.target.selectedIndex);
        });
        document.body.dataset.state = "ready";
    }

    start().catch((error) => {
        document.body.dataset.state = "failed";
        showMessage(error.message || String(error));
    });
})();
