// A chart as a web page: a folder with index.html, the world, chart.json (what the page's tool
// bar, series selector and legend panel show, read from the world's header block by the same
// code as the chart window's) and the browser files the page runs on.
#pragma once

#include <string>

#include "app/WorldHeader.h"

namespace plotvane {

struct WebPageRequest {
    std::string world;         // the world file to publish
    std::string folder;        // where the page goes; made when missing
    std::string title;         // the page's title; empty: the chart's title, else the world's name
    std::string browserFiles;  // the page's own files (FindBrowserFiles)
};

// Writes the page. False with `error` naming the cause; a folder that already holds another
// index.html than a chart page is refused and left as it was.
bool WriteWebPage(const WebPageRequest& request, std::string& error);

// chart.json: the page title, the world's file name, the series, the legend panel and the view
// buttons (key, viewpoint description, tool tip, icon).
std::string ChartPageData(const WorldHeader& header, const std::string& pageTitle,
                          const std::string& worldName);

// `text` made safe to stand as text in HTML.
std::string HtmlText(std::string_view text);

// The folder of the page's browser files shipped with the program (share/plotvane/web beside
// the folder of the running program); "" when it is missing.
std::string FindBrowserFiles();

}  // namespace plotvane
