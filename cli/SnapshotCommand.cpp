/*
 * Registers the snapshot subcommand and runs it. The --size text is checked twice: once by the
 * CLI11 validator while the command line is parsed, and again in RunSnapshot. RunSnapshot copies
 * the options into a PictureRequest, hands it to WriteWorldPicture, and turns each PictureStatus
 * into a message on `errors` and an exit code. ParseSide holds the 1-to-kMaxPictureSide limit that
 * both checks share.
 */
#include "cli/SnapshotCommand.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <memory>

#include "viewer/WorldPicture.h"

namespace plotvane::cli {
namespace {

// The validator's message spells this limit out as 8192, so the two have to change together.
constexpr int kMaxPictureSide = 8192;

bool ParseSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    // from_chars takes no leading whitespace or '+', and stop == end refuses trailing text. So
    // "1024" gives 1024 and true, while "1024px", "0" and "9000" give false.
    const auto [stop, error] = std::from_chars(text.data(), end, side);
    return error == std::errc() && stop == end && side >= 1 && side <= kMaxPictureSide;
}

}  // namespace

bool ParsePictureSize(std::string_view text, int& width, int& height) {
    // The first 'x' or 'X' splits the text. In "1024x768x2" the height text is "768x2", which
    // fails on its trailing text. In "x768" the width text is empty, which from_chars refuses.
    const std::size_t cross = text.find_first_of("xX");
    return cross != std::string_view::npos && ParseSide(text.substr(0, cross), width) &&
           ParseSide(text.substr(cross + 1), height);
}

void AddSnapshotCommand(CLI::App& app, ExitCode& result) {
    auto options = std::make_shared<SnapshotOptions>();
    CLI::App* command =
        app.add_subcommand("snapshot", "Draw a world file as a PNG picture, without a display.");
    command->add_option("world", options->world, "The world file (.wrl)")->required();
    command->add_option("-o,--output", options->output, "The PNG file to write")->required();
    command->add_option("--view", options->view,
                        "Description of the viewpoint to look from, for example \"Front view\" "
                        "(default: the world's first viewpoint)");
    // capture_default_str makes the help show the preset "1024x768".
    command->add_option("--size", options->size, "Picture size in pixels, WIDTHxHEIGHT")
        ->check(CLI::Validator(
            [](std::string& text) {
                int width = 0;
                int height = 0;
                return ParsePictureSize(text, width, height)
                           ? std::string()
                           : "expected WIDTHxHEIGHT, 1 to 8192 pixels each: " + text;
            },
            "WIDTHxHEIGHT"))
        ->capture_default_str();
    command
        ->add_option("--hide-series", options->hiddenSeries,
                     "Hide series N (from 1) through its switch; may be repeated")
        ->check(CLI::PositiveNumber);
    // The exit code of the run is stored in `result` for the caller of the parser.
    command->callback([options, &result] { result = RunSnapshot(*options, std::cerr); });
}

ExitCode RunSnapshot(const SnapshotOptions& options, std::ostream& errors) {
    PictureRequest request;
    request.worldPath = options.world;
    request.viewpoint = options.view;
    request.hiddenSeries = options.hiddenSeries;
    // RunSnapshot can be handed options that never passed the validator, so the size is checked
    // again. A bad size returns Usage before any world is read.
    if (!ParsePictureSize(options.size, request.width, request.height)) {
        errors << "snapshot: bad picture size " << options.size << '\n';
        return ExitCode::Usage;
    }

    const PictureResult result = WriteWorldPicture(request, options.output);
    // Unreadable input, an unknown viewpoint or series, drawing and writing each get their own
    // exit code, so scripts can tell them apart.
    switch (result.status) {
        case PictureStatus::Ok:
            return ExitCode::Ok;
        case PictureStatus::WorldUnreadable:
            errors << "snapshot: cannot read the world " << options.world << ": " << result.detail
                   << '\n';
            return ExitCode::InputUnreadable;
        case PictureStatus::NoSuchViewpoint:
            errors << "snapshot: the world has no viewpoint \"" << result.detail << "\"\n";
            return ExitCode::BadRequest;
        case PictureStatus::NoSuchSeries:
            errors << "snapshot: the world has no series " << result.detail << '\n';
            return ExitCode::BadRequest;
        case PictureStatus::RenderFailed:
            errors << "snapshot: the picture could not be drawn (no OpenGL available?)\n";
            return ExitCode::Failed;
        case PictureStatus::WriteFailed:
            errors << "snapshot: cannot write " << options.output << ": " << result.detail << '\n';
            return ExitCode::OutputFailed;
    }
    // Reached only for a status value that none of the cases above names.
    return ExitCode::Failed;
}

}  // namespace plotvane::cli
